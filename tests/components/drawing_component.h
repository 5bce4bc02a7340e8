#pragma once

#include "components/contracts/corel_application.h"
#include "drawing_link/corel_stand_in/corel_world.h"
#include "late_bound_call.h"
#include "platform/component_loader.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>
#include <memory>

namespace tarvex::testing {

using corelStandIn::StandInShape;
using corelStandIn::World;

// The drawing every build's own Application works on. A build makes its own Application
// once per load and keeps it, so this drawing lives for the whole run and is emptied
// before each case.
inline const std::shared_ptr<World>& ownWorld()
{
    static const auto world = std::make_shared<World>();
    return world;
}

// Every Application the loader was asked for, by identifier, over the whole run.
inline QStringList& applicationsMade()
{
    static QStringList made;
    return made;
}

// One build of the drawing component ("Lumadra3" to "Lumadra5"), loaded from the program
// folder beside the other components, called by name as the imposition macro calls it.
// Star hands it an Application over the same drawing as its own Application, unless a
// case hands it another. No case may show a message.
class DrawingComponentTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override
    {
        ownWorld()->reset();
        for (const char* version : {"13", "14", "15"})
            m_loader.registerFactory(QStringLiteral("CorelDRAW.Application.") + QLatin1String(version),
                                     [](const QString& identifier, const ComponentContext&) {
                                         applicationsMade() << identifier;
                                         return std::make_unique<corelStandIn::StandInApplication>(ownWorld());
                                     });
        m_drawing = makeDrawing();
        ASSERT_TRUE(m_drawing);
        QObject* application = &m_application;
        QVariantList arguments{QVariant::fromValue(application)};
        const ComponentStatus started = call("Star", arguments);
        ASSERT_TRUE(started.ok()) << int(started.code) << started.text.toStdString();
    }
    void TearDown() override { EXPECT_EQ(m_prompts.shownTexts(), QStringList()); }

    int build() const { return GetParam(); }
    QString ownApplicationIdentifier() const { return QStringLiteral("CorelDRAW.Application.%1").arg(10 + build()); }

    std::unique_ptr<QObject> makeDrawing()
    {
        auto made = m_loader.createObject(QStringLiteral("Lumadra%1.iStarCls").arg(build()), m_prompts);
        EXPECT_TRUE(made.object) << made.error.toStdString();
        return std::move(made.object);
    }

    ComponentStatus call(const char* member, QVariantList& arguments)
    {
        return lateBound::call(*m_drawing, member, arguments);
    }
    // Calls with the arguments as given; `arguments` receives them as the member left them.
    template <class... Values> ComponentStatus callWith(const char* member, Values&&... values)
    {
        arguments = {QVariant::fromValue(std::forward<Values>(values))...};
        return call(member, arguments);
    }
    static CorelShapeRef shape(const std::shared_ptr<StandInShape>& made) { return made; }
    // The shape a by-reference argument came back with.
    CorelShapeRef shapeArgument(int index) const { return arguments.value(index).value<CorelShapeRef>(); }

    World& world() const { return *ownWorld(); }
    std::shared_ptr<StandInShape> rectangle(CorelBox box, const std::shared_ptr<StandInShape>& into = {}) const
    {
        return world().addShape(StandInShape::Rectangle, box, into);
    }

    ComponentLoader m_loader{QStringLiteral(TARVEX_COMPONENTS_DIR)};
    ScriptedPrompts m_prompts;
    corelStandIn::StandInApplication m_application{ownWorld()};
    std::unique_ptr<QObject> m_drawing;
    QVariantList arguments;
};

inline std::string buildName(const ::testing::TestParamInfo<int>& info)
{
    return "Lumadra" + std::to_string(info.param);
}

} // namespace tarvex::testing
