/*
 * Plugin entry that makes a new drawing object when the identifier carries this build's number and
 * answers null otherwise, so the same source serves differently numbered builds.
 */
#include "i_star_cls.h"

namespace TARVEX_DRAWING_NAMESPACE {

// The plugin's root: one drawing object per use, for the build's own identifier.
class Factory final : public QObject, public ComponentFactory {
    Q_OBJECT
#if TARVEX_DRAWING_BUILD == 3
    Q_PLUGIN_METADATA(IID TARVEX_COMPONENT_FACTORY_IID FILE "lumadra3.json")
#elif TARVEX_DRAWING_BUILD == 4
    Q_PLUGIN_METADATA(IID TARVEX_COMPONENT_FACTORY_IID FILE "lumadra4.json")
#else
    Q_PLUGIN_METADATA(IID TARVEX_COMPONENT_FACTORY_IID FILE "lumadra5.json")
#endif
    Q_INTERFACES(tarvex::ComponentFactory)

  public:
    QObject* create(const QString& identifier, const ComponentContext& context) override
    {
        if (identifier != QStringLiteral("Lumadra%1.iStarCls").arg(TARVEX_DRAWING_BUILD)) return nullptr;
        // Nothing is kept here, so releasing the object falls to the caller.
        return new iStarCls(context);
    }
};

} // namespace TARVEX_DRAWING_NAMESPACE

#include "component_factory.moc"
