/*
 * A Qt plugin whose factory picks an object by exact, case-sensitive identifier and hands each
 * counter the context it was asked with. Counters keep their own context but share one figure,
 * which lasts as long as the library stays loaded.
 */
#include "counter.h"

namespace counterComponent {

int g_count = 0;

class CounterObject final : public QObject, public Counter {
    Q_OBJECT
    Q_INTERFACES(Counter)

  public:
    explicit CounterObject(const tarvex::ComponentContext& context) : m_context(context) {}
    // The first call returns 1; a call on a second object then returns 2.
    int increment() override { return ++g_count; }
    tarvex::ComponentContext context() const override { return m_context; }

  private:
    tarvex::ComponentContext m_context;
};

// "Tarvex.Plain" answers an object without the contract; "Tarvex.Refused" answers none.
class Factory final : public QObject, public tarvex::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TARVEX_COMPONENT_FACTORY_IID FILE "counter_component.json")
    Q_INTERFACES(tarvex::ComponentFactory)

  public:
    QObject* create(const QString& identifier, const tarvex::ComponentContext& context) override
    {
        if (identifier == QLatin1String("Tarvex.Counter")) return new CounterObject(context);
        if (identifier == QLatin1String("Tarvex.Plain")) return new QObject;
        return nullptr;
    }
};

} // namespace counterComponent

#include "counter_component.moc"
