// The drawing program for the tests as a plugin: each Application it makes works on a
// drawing of its own (one empty page) and runs the imposition macro by writing what that
// macro leaves behind.
#include "corel_world.h"

#include "platform/component_plugin.h"

namespace corelStandIn {

class Factory final : public QObject, public tarvex::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TARVEX_COMPONENT_FACTORY_IID FILE "corel_stand_in.json")
    Q_INTERFACES(tarvex::ComponentFactory)

  public:
    QObject* create(const QString& identifier, const tarvex::ComponentContext&) override
    {
        if (!identifier.startsWith(QStringLiteral("CorelDRAW.Application."))) return nullptr;
        return new StandInApplication(std::make_shared<World>());
    }
};

} // namespace corelStandIn

#include "corel_stand_in.moc"
