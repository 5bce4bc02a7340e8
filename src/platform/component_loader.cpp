/*
 * Makes component objects by identifier. A request goes first to the factories registered in code;
 * only when none matches is the plugin folder scanned, the identifier mapped to a file, and that
 * file's library loaded and asked for the object. The maps filled on the way last as long as the
 * loader, so later requests reuse them. A failure comes back as an error text beside an empty
 * object.
 */
#include "component_loader.h"

#include "failure_reasons.h"
#include "program_folder.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>

namespace tarvex {

QString ComponentLoader::defaultFolder()
{
    return ProgramFolder::file(QStringLiteral("components"));
}

ComponentLoader::ComponentLoader(QString folder) : m_folder(std::move(folder)) {}

// The plugins stay loaded: QPluginLoader's destructor does not unload them.
ComponentLoader::~ComponentLoader() = default;

void ComponentLoader::setServices(DialogService* dialogs, std::function<bool(const QUrl&)> openUrl)
{
    m_dialogs = dialogs;
    m_openUrl = std::move(openUrl);
}

void ComponentLoader::registerFactory(const QString& identifier, Factory factory)
{
    // A second registration under the same identifier replaces the first. createObject calls the
    // factory without testing it, so it must not be empty.
    m_registered[identifier] = std::move(factory);
}

QStringList ComponentLoader::identifiers()
{
    scanFolder();
    QStringList names;
    for (const auto& entry : m_registered)
        names << entry.first;
    // A plugin identifier that is also registered is skipped, so it is listed once, as
    // createObject would serve it.
    for (const auto& entry : m_pluginFiles)
        if (!m_registered.contains(entry.first)) names << entry.first;
    names.sort();
    return names;
}

void ComponentLoader::scanFolder()
{
    if (m_scanned) return;
    // Set before the folder is read, so a missing or empty folder is not tried again and plugins
    // added later stay unseen by this loader.
    m_scanned = true;
    const QFileInfoList files = QDir(m_folder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& info : files) {
        const QString file = info.absoluteFilePath();
        if (!QLibrary::isLibrary(file)) continue;
        // Reading the metadata does not load the library; a file that is no plugin
        // of ours answers no metadata and is passed over.
        const QJsonObject meta = QPluginLoader(file).metaData();
        if (meta.value(QLatin1String("IID")).toString() != QLatin1String(TARVEX_COMPONENT_FACTORY_IID)) continue;
        const QJsonArray names =
            meta.value(QLatin1String("MetaData")).toObject().value(QLatin1String("identifiers")).toArray();
        for (const auto& name : names) {
            const QString identifier = name.toString();
            // The first plugin in name order that claims an identifier serves it.
            if (!identifier.isEmpty() && !m_pluginFiles.contains(identifier)) m_pluginFiles[identifier] = file;
        }
    }
}

ComponentFactory* ComponentLoader::factoryOf(const QString& file, const QString& identifier, QString& error)
{
    auto it = m_loaded.find(file);
    if (it == m_loaded.end()) {
        auto plugin = std::make_unique<QPluginLoader>(file);
        if (!plugin->load()) {
            failure::log(QStringLiteral("component %1").arg(file), plugin->errorString());
            error = QStringLiteral("部件 %1 无法载入:部件文件已损坏,或与本程序的版本不符,请重新安装本程序。")
                        .arg(identifier);
            return nullptr;
        }
        // Only a loaded plugin is kept, so a failed one is tried afresh at the next request. The
        // key is the file: two identifiers from one plugin share one loader and one root object.
        it = m_loaded.emplace(file, std::move(plugin)).first;
    }
    auto* factory = qobject_cast<ComponentFactory*>(it->second->instance());
    if (!factory) error = QStringLiteral("部件 %1 无法载入:文件 %2 不是本程序的部件。").arg(identifier, file);
    return factory;
}

ComponentLoader::Created ComponentLoader::createObject(const QString& identifier, PromptService& prompts,
                                                       const QDate& today)
{
    // Lives only for this call: a factory must copy what its object needs later, not keep the
    // reference.
    const ComponentContext context{
        .prompts = &prompts, .loader = this, .today = today, .dialogs = m_dialogs, .openUrl = m_openUrl};
    Created made;
    if (auto reg = m_registered.find(identifier); reg != m_registered.end()) {
        made.object = reg->second(identifier, context);
    } else {
        scanFolder();
        const auto found = m_pluginFiles.find(identifier);
        if (found == m_pluginFiles.end()) {
            made.error = QStringLiteral("找不到部件 %1。").arg(identifier);
            return made;
        }
        ComponentFactory* factory = factoryOf(found->second, identifier, made.error);
        if (!factory) return made;
        made.object.reset(factory->create(identifier, context));
    }
    // Both paths end here, so a null from either kind of factory becomes this error.
    if (!made.object) made.error = QStringLiteral("部件 %1 无法创建对象。").arg(identifier);
    return made;
}

QString ComponentLoader::wrongInterfaceError(const QString& identifier)
{
    return QStringLiteral("部件 %1 不提供所需的接口。").arg(identifier);
}

} // namespace tarvex
