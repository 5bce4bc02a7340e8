// The drawing macro hands the drawing component its fills and outlines as texts. Whatever
// the text: FillC2 answers success and leaves either no fill or a fountain fill of a kind
// 1 to 4 with colours and stops in range; OutlineFill answers success only when it set the
// outline the text describes; nothing is ever shown to the user.
#include "components/corel_drawing/i_star_cls.h"
#include "corel_world.h"
#include "platform/component_loader.h"
#include "platform/prompt_service.h"

#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>

namespace {

class NoPrompts final : public tarvex::PromptService {
  public:
    tarvex::PromptAnswer show(const tarvex::PromptRequest&) override { std::abort(); }
    std::optional<QString> askText(const tarvex::TextRequest&) override { std::abort(); }
};

bool inRange(const tarvex::CorelColor& colour)
{
    for (int part : {colour.c, colour.m, colour.y, colour.k})
        if (part < 0 || part > 100) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const auto world = std::make_shared<corelStandIn::World>();
    static NoPrompts prompts;
    static tarvex::ComponentLoader loader(QStringLiteral("/nonexistent"));
    static tarvex::lumadra3::iStarCls* drawing = [] {
        loader.registerFactory(QStringLiteral("CorelDRAW.Application.13"),
                               [](const QString&, const tarvex::ComponentContext&) {
                                   return std::make_unique<corelStandIn::StandInApplication>(world);
                               });
        return new tarvex::lumadra3::iStarCls(tarvex::ComponentContext{.prompts = &prompts, .loader = &loader});
    }();

    world->reset();
    QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    auto rect = world->addShape(corelStandIn::StandInShape::Rectangle, {0, 0, 40, 20});
    tarvex::CorelShapeRef shape = rect;
    if (!drawing->FillC2(shape, text).ok()) std::abort();
    if (rect->fountain) {
        const auto& fountain = rect->fountain->fountain;
        if (fountain.type < 1 || fountain.type > 4 || !inRange(fountain.start) || !inRange(fountain.end)) std::abort();
        for (const auto& [colour, position] : std::as_const(rect->fountain->stops))
            if (!inRange(colour) || position < 0 || position > 100) std::abort();
    } else if (rect->fill != 0) {
        std::abort();
    }

    const tarvex::ComponentStatus outlined = drawing->OutlineFill(shape, text);
    if (outlined.ok()) {
        if (text == QLatin1String("0") ? !rect->noOutline : !rect->outline.width || !rect->outline.color) std::abort();
        if (rect->outline.color && !inRange(*rect->outline.color)) std::abort();
    }
    return 0;
}
