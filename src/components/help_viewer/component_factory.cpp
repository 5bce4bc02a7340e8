#include "help_cls.h"

namespace tarvex::helpViewer {

// The plugin's root: makes one help object per use.
class Factory final : public QObject, public ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TARVEX_COMPONENT_FACTORY_IID FILE "help_viewer.json")
    Q_INTERFACES(tarvex::ComponentFactory)

  public:
    QObject* create(const QString& identifier, const ComponentContext& context) override
    {
        if (identifier != QLatin1String("Hodrin.HelpCls") || !context.openUrl) return nullptr;
        return new HelpCls(context);
    }
};

} // namespace tarvex::helpViewer

#include "component_factory.moc"
