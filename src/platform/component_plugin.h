#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

namespace tarvex {

class ComponentLoader;
class DialogService;
class PromptService;

// What every component object is given when it is created: the caller's prompt
// service (the only way a component talks to the user), the loader (for objects
// that create others), today's date, and the program's file dialogs and the
// desktop's URL opener where the loader was given them. Every pointer outlives the
// object.
struct ComponentContext {
    PromptService* prompts = nullptr;
    ComponentLoader* loader = nullptr;
    QDate today;
    DialogService* dialogs = nullptr;
    // Opens a document or web address with the desktop's own handler; false when it could not.
    std::function<bool(const QUrl&)> openUrl;
};

// The root object of a component plugin. The plugin's JSON metadata lists the
// programmatic identifiers it serves under "identifiers"; the loader reads them
// without loading the plugin and asks the factory for one object per use.
// Nothing may throw out of create(): a failure answers nullptr.
class ComponentFactory {
  public:
    virtual ~ComponentFactory() = default;
    // A new object for `identifier`, owned by the caller; nullptr when it cannot be made.
    virtual QObject* create(const QString& identifier, const ComponentContext& context) = 0;
};

} // namespace tarvex

#define TARVEX_COMPONENT_FACTORY_IID "org.tarvex.ComponentFactory/1"
Q_DECLARE_INTERFACE(tarvex::ComponentFactory, TARVEX_COMPONENT_FACTORY_IID)
