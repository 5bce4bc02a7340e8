#pragma once

#include "component_plugin.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

class QPluginLoader;

namespace tarvex {

// An object made by the loader, seen through one typed interface and owned here.
// Empty when the creation failed; error() then says why, naming the identifier.
template <class Interface> class Component {
  public:
    Component() = default;
    Component(std::unique_ptr<QObject> object, Interface* typed) : m_object(std::move(object)), m_interface(typed) {}
    static Component failure(QString error)
    {
        Component c;
        c.m_error = std::move(error);
        return c;
    }

    explicit operator bool() const { return m_interface != nullptr; }
    Interface* operator->() const { return m_interface; }
    Interface& operator*() const { return *m_interface; }
    QObject* object() const { return m_object.get(); }
    const QString& error() const { return m_error; }

  private:
    std::unique_ptr<QObject> m_object;
    Interface* m_interface = nullptr;
    QString m_error;
};

// Creates component objects by programmatic identifier. The components are Qt
// plugins in one folder; their identifiers are read from the plugins' metadata
// without loading them, and a plugin is loaded on first use and stays loaded for
// the rest of the run, so every object of a plugin shares its module-level state.
// Use from the user-interface thread only.
class ComponentLoader {
  public:
    using Factory = std::function<std::unique_ptr<QObject>(const QString& identifier, const ComponentContext&)>;

    // The components/ folder of the program folder.
    static QString defaultFolder();

    explicit ComponentLoader(QString folder = defaultFolder());
    ~ComponentLoader();
    ComponentLoader(const ComponentLoader&) = delete;
    ComponentLoader& operator=(const ComponentLoader&) = delete;

    const QString& folder() const { return m_folder; }

    // The file dialogs (which must outlive the objects) and the desktop's URL opener
    // handed to every object made from now on. Components that need them refuse to be
    // made without.
    void setServices(DialogService* dialogs, std::function<bool(const QUrl&)> openUrl);

    // Serves `identifier` from `factory` in place of any plugin (tests, stand-ins).
    void registerFactory(const QString& identifier, Factory factory);

    // The identifiers that can be created: registered ones and those the plugins name.
    QStringList identifiers();

    struct Created {
        std::unique_ptr<QObject> object; // nullptr on failure
        QString error;                   // why not, naming the identifier
    };
    // One new object for `identifier`; `prompts` must outlive it.
    Created createObject(const QString& identifier, PromptService& prompts, const QDate& today = QDate::currentDate());

    template <class Interface>
    Component<Interface> create(const QString& identifier, PromptService& prompts,
                                const QDate& today = QDate::currentDate())
    {
        Created made = createObject(identifier, prompts, today);
        if (!made.object) return Component<Interface>::failure(made.error);
        auto* typed = qobject_cast<Interface*>(made.object.get());
        if (!typed) return Component<Interface>::failure(wrongInterfaceError(identifier));
        return Component<Interface>(std::move(made.object), typed);
    }

  private:
    void scanFolder();
    ComponentFactory* factoryOf(const QString& file, const QString& identifier, QString& error);
    static QString wrongInterfaceError(const QString& identifier);

    QString m_folder;
    DialogService* m_dialogs = nullptr;
    std::function<bool(const QUrl&)> m_openUrl;
    bool m_scanned = false;
    std::map<QString, Factory> m_registered;
    std::map<QString, QString> m_pluginFiles;                   // identifier -> plugin file
    std::map<QString, std::unique_ptr<QPluginLoader>> m_loaded; // plugin file -> its loader
};

} // namespace tarvex
