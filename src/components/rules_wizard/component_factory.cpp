/*
 * Offers the rules wizard as a Qt plugin whose factory makes the object for one known identifier;
 * another identifier, or a context without prompts, gives null instead of an object.
 */
#include "i_star_cls.h"

namespace tarvex::rulesWizard {

// The plugin's root: makes one wizard object per use.
class Factory final : public QObject, public ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TARVEX_COMPONENT_FACTORY_IID FILE "rules_wizard.json")
    Q_INTERFACES(tarvex::ComponentFactory)

  public:
    QObject* create(const QString& identifier, const ComponentContext& context) override
    {
        if (identifier != QLatin1String("Selvane.iStarCls") || !context.prompts) return nullptr;
        return new iStarCls(context);
    }
};

} // namespace tarvex::rulesWizard

#include "component_factory.moc"
