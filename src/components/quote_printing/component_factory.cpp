/*
 * Exposes the printing component as a Qt plugin whose factory makes a new iStartCls for one known
 * identifier.
 */
#include "i_start_cls.h"

namespace tarvex::quotePrinting {

// The plugin's root: makes one printing object per use.
class Factory final : public QObject, public ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TARVEX_COMPONENT_FACTORY_IID FILE "quote_printing.json")
    Q_INTERFACES(tarvex::ComponentFactory)

  public:
    QObject* create(const QString& identifier, const ComponentContext& context) override
    {
        // iStartCls dereferences both services without a null check, so a context lacking either
        // gets no object.
        if (identifier != QLatin1String("PradnelDll.iStartCls") || !context.prompts || !context.dialogs) return nullptr;
        return new iStartCls(context);
    }
};

} // namespace tarvex::quotePrinting

#include "component_factory.moc"
