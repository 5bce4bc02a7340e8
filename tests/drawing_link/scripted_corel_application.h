/*
 * Stands in for the drawing program in tests. The overridden actions all pass through one private
 * helper, which appends a text to the list the test supplied and then answers success or an error.
 * Counters and flags change before that answer, so a refused call still leaves its effect here.
 */
#pragma once

#include "components/contracts/corel_application.h"

#include <QObject>
#include <QStringList>

namespace tarvex::testing {

// A drawing program that records the calls it receives and refuses the one named.
class ScriptedCorelApplication final : public QObject, public CorelApplication {
    Q_OBJECT
    Q_INTERFACES(tarvex::CorelApplication)

  public:
    struct Script {
        int documents = 1;
        // Compared as a prefix of the recorded text: "state" refuses every window state, "state 3"
        // only those starting so. Left empty, it refuses nothing.
        QString refuse;     // the call that fails, by name
        // Has no default and is written on each recorded call, so it must point to a list that
        // outlives this object.
        QStringList* calls; // where the calls are recorded
    };
    explicit ScriptedCorelApplication(Script script) : m_script(std::move(script)) {}

    ComponentStatus setWindowState(int state) override { return call(QStringLiteral("state %1").arg(state)); }
    ComponentStatus documentCount(int& count) override
    {
        count = m_script.documents;
        return call(QStringLiteral("count"));
    }
    ComponentStatus createDocument() override
    {
        ++m_script.documents;
        return call(QStringLiteral("new document"));
    }
    ComponentStatus initializeMacros() override { return call(QStringLiteral("macros")); }
    ComponentStatus setVisible(bool visible) override
    {
        m_visible = visible;
        return call(QStringLiteral("visible"));
    }
    bool isVisible() const override { return m_visible; }
    ComponentStatus runMacro(const QString& project, const QString& macro) override
    {
        return call(project + u' ' + macro);
    }

  private:
    ComponentStatus call(const QString& name)
    {
        *m_script.calls << name;
        if (m_script.refuse.isEmpty() || !name.startsWith(m_script.refuse)) return ComponentStatus::success();
        return ComponentStatus::error(QStringLiteral("refused"));
    }

    Script m_script;
    bool m_visible = false;
};

} // namespace tarvex::testing
