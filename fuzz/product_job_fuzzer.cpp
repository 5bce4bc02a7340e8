// Whatever the user types into the boxes of a packaging job, the Done command either refuses
// the job with a message, ends with the engine's own error, or prices it: never a crash, and
// never a row with a negative unit price or amount, nor a job priced from a figure its boxes do
// not show.
//
// Input: a byte of pricing rules and switches, a byte choosing the finish and the answer to
// the check's questions, then lines, each a byte naming a box followed by the text typed
// into it, over the sample packaging job.
#include "engine/amount_context.h"
#include "engine/engine_state.h"
#include "engine/fixed_lists.h"
#include "engine/product_pricing.h"
#include "platform/errors.h"
#include "platform/numeric.h"
#include "platform/prompt_service.h"
#include "pricing/option_array.h"
#include "pricing/price_lookups.h"
#include "sample_jobs.h"

#include <QByteArray>
#include <QList>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace tarvex;

namespace {

using num::Money;

// Every table holds a price for every question, so that each row the job has is priced.
class FixedPriceLookups final : public PriceLookups {
  public:
    std::optional<Money> GetFilmPrice() override { return price(); }
    std::optional<Money> GetPlatePrice(qint16, bool) override { return price(); }
    std::optional<FoundPrice> GetFormePrice(const QString&) override { return withMinimum(); }
    std::optional<Money> GetDieFormePrice(const QString&, const QString&, qint16) override { return price(); }
    std::optional<StartupFee> GetStartupFee(const QString&, const QString&) override
    {
        return StartupFee{Money::fromDouble(300), 2.0f};
    }
    std::optional<Money> GetPrintPrice(const QString&, qint16, qint16, qint16) override { return price(); }
    std::optional<Money> GetSpotPrintPrice(qint16, const QString&) override { return price(); }
    std::optional<FoundPrice> GetCutPriceSheet(qint16, qint16) override { return withMinimum(); }
    std::optional<FoundPrice> GetCutPricePiece(qint16, qint16) override { return withMinimum(); }
    std::optional<Money> GetLaminatePrice(const QString&, const QString&, float, PriceTable) override
    {
        return price();
    }
    std::optional<Money> GetBackingPrice(const QString&) override { return price(); }
    std::optional<FoundPrice> GetVarnishPrice(const QString&, bool, const QString&) override { return withMinimum(); }
    std::optional<FoundPrice> GetFoilPrice(const QString&, PriceTable, qint16) override { return withMinimum(); }
    std::optional<FoundPrice> GetTexturePrice(const QString&, bool, qint16) override { return withMinimum(); }
    std::optional<Money> GetDieCutPrice(const QString&, qint16, qint16) override { return price(); }
    std::optional<Money> GetGluePrice(double, const QString&) override { return price(); }
    std::optional<FoundPrice> GetBagPrice(qint16, const QString&) override { return withMinimum(); }
    std::optional<Money> GetDesignPrice(const QString&) override { return price(); }
    std::optional<Money> GetProductionPrice(const QString&) override { return price(); }
    std::optional<Money> GetAlbumDesignPrice() override { return price(); }
    std::optional<ProofPrice> GetProofPrice(const QString&, const QString&, bool) override
    {
        return ProofPrice{Money::fromDouble(12.5), 0.5f};
    }
    std::optional<Money> GetTypesetPrice(const QString&) override { return price(); }
    std::optional<Money> GetBindingPrice(const QString&) override { return price(); }
    std::optional<Money> GetCoverFormePrice() override { return price(); }

  private:
    static std::optional<Money> price() { return Money::fromDouble(1.25); }
    static std::optional<FoundPrice> withMinimum() { return FoundPrice{Money::fromDouble(0.35), 40.0f}; }
};

// Message boxes that nobody reads; every question gets the same answer.
class SilentPrompts final : public PromptService {
  public:
    explicit SilentPrompts(bool yes) : m_answer(yes ? PromptAnswer::Yes : PromptAnswer::No) {}
    PromptAnswer show(const PromptRequest& request) override
    {
        return request.buttons == PromptButtons::YesNo ? m_answer : PromptAnswer::Ok;
    }
    std::optional<QString> askText(const TextRequest&) override { return std::nullopt; }

  private:
    PromptAnswer m_answer;
};

OptionArray rulesFrom(uint8_t bits)
{
    OptionArray options;
    for (int i = 0; i < OptionArray::kFieldCount; ++i)
        options.set(static_cast<Opt>(i), QString());
    options.set(Opt::EffectiveDate, QStringLiteral("2024-03-01"));
    for (const auto& [slot, value] : kOptionDefaults)
        options.set(slot, value.toString());
    const auto yesNo = [](bool yes) { return yes ? QStringLiteral("yes") : QStringLiteral("No"); };
    options.set(Opt::FilmIncluded, yesNo(bits & 0x01));
    options.set(Opt::FoilIncluded, yesNo(bits & 0x02));
    options.set(Opt::EmbossingFormeIncluded, yesNo(bits & 0x04));
    options.set(Opt::FoilPerArea, yesNo(bits & 0x08));
    options.set(Opt::VarnishPerArea, yesNo(bits & 0x10));
    options.set(Opt::TexturePerArea, yesNo(bits & 0x10));
    options.set(Opt::LaminationPerArea, yesNo(bits & 0x20));
    const char* schemes[] = {"A", "B", "C", "C"};
    options.set(Opt::PrintScheme, QString::fromLatin1(schemes[(bits >> 6) & 0x03]));
    return options;
}

// The boxes a user types into, and the lists whose text the engine reads.
std::vector<FormControl*> typedBoxes(QuoteForm& f)
{
    std::vector<FormControl*> boxes;
    for (ControlArray* row :
         std::array<ControlArray*, 6>{&f.strTxtYS, &f.strTxtYSpS, &f.strTxtSeet, &f.strTxtBK, &f.strTxtFM, &f.strTxtTJ})
        for (int i = 0; i < row->size(); ++i)
            boxes.push_back(&row->at(i));
    for (FormControl* box :
         {&f.strTxtYT, &f.StrComGy, &f.StrComYStype, &f.StrComCL[Material::Backing], &f.StrComCL[Material::Film],
          &f.StrComCL[Material::Foil], &f.StrSeetGG[SheetSize::Paper], &f.StrSeetGG[SheetSize::Backing],
          &f.StrComYJ[JobCombo::PressSize], &f.StrComYJ[JobCombo::PressColours], &f.TxtYSopen[StartupRow::Fee]})
        boxes.push_back(box);
    return boxes;
}

const char* const kFinishKinds[] = {"", "上光油", "上UV油", "局部UV", "压纹", "浮雕", "磨光", "上吸塑油"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const uint8_t rules = data[0];
    const uint8_t choices = data[1];
    const OptionArray options = rulesFrom(rules);

    QuoteForm form;
    jobLists::InitCombos(form, options);
    jobLists::InitVarnish(form, 10);
    samples::fillPackagingJob(form);
    const QString finishKind = QString::fromUtf8(kFinishKinds[choices % std::size(kFinishKinds)]);
    form.strChe[FinishSwitch::SurfaceFinishing].setValue(finishKind.isEmpty() ? 0 : 1);
    form.strCheYT.setValue((choices >> 3) & 1);
    form.CheCTP.setValue((choices >> 4) & 1);
    form.CheTwoFlim.setValue((choices >> 5) & 1);
    if (choices & 0x40) {
        form.SizeModeText = QStringLiteral("定张");
        form.labSelKF.setCaption(QStringLiteral("自定"));
    }

    const std::vector<FormControl*> boxes = typedBoxes(form);
    const QByteArray input(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));
    for (const QByteArray& line : input.split('\n')) {
        if (line.isEmpty()) continue;
        FormControl* box = boxes[static_cast<uint8_t>(line[0]) % boxes.size()];
        box->setText(QString::fromUtf8(line.mid(1)));
    }

    EngineState state;
    FixedPriceLookups lookups;
    SilentPrompts prompts(choices & 0x80);
    costRows::AmountContext ctx{form, state, options, lookups, prompts};
    try {
        const auto rows = productCost::quoteProductJob(ctx, finishKind);
        if (!rows) return 0;
        for (const costRows::PricedRow& row : *rows)
            if (row.amount < Money() || row.result.unitPrice < Money()) std::abort();
        // A job priced is priced from the figures its boxes show, never from part of a text.
        const ProductJob& job = state.productJob;
        const auto shown = [](const FormControl& box) { return num::writtenFigure(box.text()); };
        if (shown(form.strTxtYS[JobRow::Quantity]) != double(job.PrintQuantity) ||
            shown(form.strTxtYS[JobRow::FrontColours]) != double(job.FrontColours) ||
            shown(form.strTxtYSpS[SheetRow::Ups]) != double(job.Ups))
            std::abort();
    } catch (const OperationError&) {
        // The engine's own sentence, shown to the user: the job is not priced.
    }
    return 0;
}
