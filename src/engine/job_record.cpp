#include "job_record.h"

#include "form_reading.h"
#include "platform/errors.h"
#include "platform/numeric.h"
#include "pricing/paper_sheets.h"

namespace tarvex::productCost {

namespace {

// Runs a conversion and, when the value does not fit its field, replaces the bare
// overflow by a sentence that says which input is too large.
template <typename F> auto fitting(const QString& message, F convert)
{
    try {
        return convert();
    } catch (const OperationError& e) {
        if (e.kind() == OperationError::Kind::Overflow) throw OperationError(OperationError::Kind::Overflow, message);
        throw;
    }
}

QString tooLarge(const QString& what, const QString& limit)
{
    return QStringLiteral("%1太大,超出了可以计算的范围(最多 %2),请重新输入。").arg(what, limit);
}

// A count of the job as its box reads it; 0 while the box holds no whole figure (a figure half
// typed, a fraction), which the check before a calculation refuses.
qint16 int16In(const FormControl& box, const QString& what)
{
    return fitting(tooLarge(what, QStringLiteral("32767")),
                   [&] { return num::toInt16(formText::countOf(box.text()).value_or(0.0)); });
}

// A paper's weight in whole grams, as the price tables key it; 0 while its box holds no figure.
qint16 gramsIn(const FormControl& box, const QString& what)
{
    return fitting(tooLarge(what, QStringLiteral("32767")),
                   [&] { return num::toInt16(formText::numberOrZero(box.text())); });
}

// A spoilage box as a fraction; 0 while it holds no figure.
float spoilageFraction(const FormControl& box)
{
    return fitting(tooLarge(QStringLiteral("损耗"), QStringLiteral("3.4E+38 %")),
                   [&] { return num::toSingle(formText::spoilageOf(box.text()).value_or(0.0) / 100.0); });
}

qint32 sheetsWithSpoilage(float spoilage, qint32 netSheets)
{
    return fitting(QStringLiteral("所需纸张数太大,超出了可以计算的范围,请检查印刷数量、拼数、开幅和损耗。"),
                   [&] { return num::toInt32((1.0 + num::shownDecimal(spoilage)) * netSheets); });
}

} // namespace

void ReadJob(QuoteForm& frm, EngineState& state, JobSheetCounts& counts, const QString& sizeMode)
{
    ProductJob& job = state.productJob;
    const bool fixedSheet = sizeMode == QStringLiteral("定张");

    job.PrintQuantity = fitting(tooLarge(QStringLiteral("印刷数量"), QStringLiteral("2147483647")), [&] {
        return num::toInt32(formText::countOf(frm.strTxtYS[JobRow::Quantity].text()).value_or(0.0));
    });
    job.FrontColours = int16In(frm.strTxtYS[JobRow::FrontColours], QStringLiteral("色数"));
    job.BackColours = int16In(frm.strTxtYS[JobRow::BackColours], QStringLiteral("色数"));
    job.SpotColours = int16In(frm.strTxtYS[JobRow::SpotColours], QStringLiteral("专色数"));
    job.TotalColours = fitting(tooLarge(QStringLiteral("正反色数之和"), QStringLiteral("32767")),
                               [&] { return num::toInt16(double(job.FrontColours) + job.BackColours); });

    job.PressSize = formText::pressSizeOf(frm.StrComYJ[JobCombo::PressSize]);

    // A sheet of its own size has its width in the division's box, a figure in millimetres; its 开
    // is worked out from the size below.
    const std::optional<double> customWidth = formText::figureOf(frm.strTxtYSpS[SheetRow::CustomWidth].text());
    job.SheetKai = fixedSheet ? qint16(customWidth.value_or(0.0) > 0.0 ? 1 : 0)
                              : int16In(frm.strTxtYSpS[SheetRow::Division], QStringLiteral("印张开幅"));
    job.Ups = int16In(frm.strTxtYSpS[SheetRow::Ups], QStringLiteral("拼数"));
    job.PaperKind = frm.StrComCL[Material::Paper].text();
    job.BackingKind = frm.StrComCL[Material::Backing].text();

    const float paperSpoilage = spoilageFraction(frm.strTxtSeet[PaperRow::Spoilage]);
    const float backingSpoilage = spoilageFraction(frm.strTxtBK[PaperRow::Spoilage]);

    job.PiecesPerFullSheet = 0;
    job.FullSheets = 0;
    job.BackingSheets = 0;
    job.KiloSheets = 0.0f;
    job.KiloColourImpressions = 0.0f;

    if (job.PrintQuantity == 0 || job.SheetKai == 0 || job.Ups == 0) return;
    // A custom sheet whose width or height is still being typed cannot be judged yet.
    const std::optional<double> customHeight = formText::figureOf(frm.strTxtYSpS[SheetRow::CustomHeight].text());
    if (fixedSheet && (!customWidth || !customHeight)) return;

    const bool noBacking = formText::isNone(frm.StrComCL[Material::Backing].text());
    if (!fixedSheet) {
        job.PaperSize = frm.StrSeetGG[SheetSize::Paper].text();
        job.SheetArea = num::toSingle(paperSheets::AreaPerPiece(job.PaperSize, job.SheetKai));
        const qint32 netSheets =
            fitting(QStringLiteral("所需纸张数太大,超出了可以计算的范围,请检查印刷数量、拼数和开幅。"),
                    [&] { return num::toInt32(double(job.PrintQuantity) / job.Ups / job.SheetKai); });
        job.BackingSheets = noBacking ? 0 : sheetsWithSpoilage(backingSpoilage, netSheets);
        job.FullSheets = sheetsWithSpoilage(paperSpoilage, netSheets);
        const qint32 printingSheets =
            fitting(QStringLiteral("印张数太大,超出了可以计算的范围,请检查印刷数量和印张开幅。"),
                    [&] { return num::toInt32(double(job.SheetKai) * job.FullSheets); });
        job.KiloSheets = static_cast<float>(printingSheets / 1000.0);
    } else {
        // The size of the figures the boxes show, "1,000" as 1000.
        job.PaperSize = num::plainText(*customWidth) + QLatin1Char('*') + num::plainText(*customHeight);
        job.SheetKai = paperSheets::SheetFractionCount(job.PressSize, job.PaperSize);
        job.SheetArea = num::toSingle(paperSheets::AreaPerPiece(job.PaperSize, 1));
        const qint32 netSheets = fitting(QStringLiteral("所需纸张数太大,超出了可以计算的范围,请检查印刷数量和拼数。"),
                                         [&] { return num::toInt32(double(job.PrintQuantity) / job.Ups); });
        job.BackingSheets = noBacking ? 0 : sheetsWithSpoilage(backingSpoilage, netSheets);
        job.FullSheets = sheetsWithSpoilage(paperSpoilage, netSheets);
        job.KiloSheets = num::roundSingle(job.FullSheets / 1000.0, 2);
    }

    job.PiecesPerFullSheet = fitting(tooLarge(QStringLiteral("拼数与印张开幅之积"), QStringLiteral("32767")),
                                     [&] { return num::toInt16(double(job.Ups) * job.SheetKai); });
    job.KiloColourImpressions = num::roundSingle(job.TotalColours * num::shownDecimal(job.KiloSheets), 2);
    job.PaperGsm = gramsIn(frm.strTxtSeet[PaperRow::Weight], QStringLiteral("纸张克数"));
    job.SizeMode = sizeMode;

    counts.PiecesPerFullSheet = job.PiecesPerFullSheet;
    counts.FullSheets = job.FullSheets;
    counts.BackingSheets = job.BackingSheets;
    counts.KiloSheets = job.KiloSheets;
    counts.KiloColourImpressions = job.KiloColourImpressions;
}

qint32 FullSheetEquivalent(const QString& size, qint32 count)
{
    const qsizetype star = size.indexOf(QLatin1Char('*'));
    if (star < 0) throw OperationError::conversion(size);
    const double w = num::strictNumber(size.left(star));
    const double h = num::strictNumber(size.mid(star + 1).section(QLatin1Char('*'), 0, 0));
    // 1061466 mm2 is one 大度 full sheet, 1194 x 889.
    return num::toInt32(count * ((w * h) / 1061466.0));
}

QString sheetFamilyWord(const QString& size)
{
    if (size == QStringLiteral("1092*787")) return QStringLiteral("正");
    if (size == QStringLiteral("1194*889")) return QStringLiteral("大");
    if (size == QStringLiteral("1230*880")) return QStringLiteral("特度A");
    if (size == QStringLiteral("1168*850")) return QStringLiteral("特度B");
    if (size == QStringLiteral("1000*700")) return QStringLiteral("国际标准");
    return {};
}

QString sheetDivisionWord(qint16 division)
{
    if (division == 1) return QStringLiteral("全开");
    if (division == 2) return QStringLiteral("对开");
    if (division > 2) return QString::number(division) + QStringLiteral("开");
    return {};
}

QString SheetSizeName(const QString& size, qint16 division)
{
    // A size of no standard family is named as a 正度 sheet.
    const QString family = sheetFamilyWord(size);
    return (family.isEmpty() ? QStringLiteral("正") : family) + sheetDivisionWord(division);
}

} // namespace tarvex::productCost
