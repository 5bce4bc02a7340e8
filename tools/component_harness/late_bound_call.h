#pragma once

#include "components/contracts/component_status.h"

#include <QByteArray>
#include <QStringList>
#include <QVariantList>

class QObject;

// Calls a component's members by name, as a macro does: no contract, only the object's
// meta-object. The harness and the tests of the drawing component go through here.
namespace tarvex::lateBound {

// The names of the object's own invokable members in their slot order; a member with an
// optional argument (two overloads) is named once.
QStringList members(const QObject& object);

// Calls `member` with as many arguments as `arguments` holds. Each argument is converted
// to the member's parameter type; every argument is passed by reference and comes back
// as the member left it. A member that does not exist or an argument that does not
// convert fails as the macro sees it; otherwise the member's own status.
ComponentStatus call(QObject& object, const QByteArray& member, QVariantList& arguments);

} // namespace tarvex::lateBound
