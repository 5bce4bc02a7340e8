#include "input_checks.h"

#include "form_reading.h"
#include "platform/numeric.h"
#include "prepress_amounts.h"
#include "pricing/display_names.h"

#include <algorithm>
#include <cmath>

namespace tarvex::inputChecks {

using formText::isNone;

namespace {

// Stored messages end in these blanks; they are part of the text.
const QString kTail = QStringLiteral("    ");
const QString kCheckTitle = QStringLiteral("输入检查");
// The largest count the quotation works with (a weight in grams, a number of pages).
constexpr double kLargestCount = 32767.0;

bool refuse(PromptService& prompts, const PromptRequest& message)
{
    prompts.show(message);
    return true;
}

// A box whose value is missing: say so, and put the user back into the box.
bool fieldFailure(PromptService& prompts, const QString& message, FormControl& box)
{
    prompts.show({.title = kCheckTitle, .text = message + kTail, .icon = PromptIcon::Critical});
    box.setFocus(true);
    return true;
}

// A box as the check judges it: by the one reading of the job's boxes (the clerk's figure), with a
// minus taken so that a figure below 0 is told as such rather than as no figure. A spoilage box
// takes its percent sign ("5%").
enum class Reading { Figure, Percent };

std::optional<double> checkedFigure(const QString& text, Reading reading = Reading::Figure)
{
    return num::writtenFigure(reading == Reading::Percent ? formText::withoutPercentSign(text) : text,
                              num::FigureSign::MinusTaken);
}

// A figure begun without a digit in it ("", "."): left so, it is the 0 it counts as.
bool isBlankFigure(const QString& text)
{
    return num::isFigureBegun(text) && std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

bool isNegative(const QString& text)
{
    return checkedFigure(text).value_or(0.0) < 0.0;
}

// A figure as the job takes it, 0 for none.
double figureOrZero(const QString& text)
{
    return checkedFigure(text).value_or(0.0);
}

bool isWhole(double value)
{
    return value == std::floor(value);
}

// A box holding a text that is no figure: it names the box and what it holds.
bool notAFigure(PromptService& prompts, FormControl& box, const QString& what)
{
    return fieldFailure(prompts, QStringLiteral("%1“%2”不是有效的数字").arg(what, quotedText(box.text())), box);
}

// What a box must hold: a figure above 0, or a count, which is a whole one (a quantity of 0.5 is
// no quantity, and would divide by zero later; 2.5 ups are never priced as 2).
enum class Figure { AboveZero, Count };

// A box whose value must be above 0: empty or 0 is refused with `missing` (the box's own sentence
// for a value it lacks), a text that is no figure ("10,", "abc") by a sentence naming `what` and
// the text, a figure below 0 by one saying that `what` must be above 0, a count that is no whole
// one by one saying that it must be.
bool checkAboveZero(PromptService& prompts, FormControl& box, const QString& missing, const QString& what,
                    Figure figure = Figure::AboveZero)
{
    const std::optional<double> value = checkedFigure(box.text());
    if (!value && !isBlankFigure(box.text().trimmed())) return notAFigure(prompts, box, what);
    if (value && *value < 0.0) return fieldFailure(prompts, what + QStringLiteral("必须大于0"), box);
    if (!value || *value == 0.0 || (figure == Figure::Count && *value < 1.0))
        return fieldFailure(prompts, missing, box);
    if (figure == Figure::Count && !isWhole(*value))
        return fieldFailure(prompts, what + QStringLiteral("必须是整数"), box);
    return false;
}

// A box that may hold 0 (a spoilage, a price the rules include, the back colours) but nothing below
// it, and a figure at all: an emptied box counts as 0 and shows it, a text that is no figure is
// refused naming the box. A count that may be 0 is a whole one.
bool checkNotNegative(PromptService& prompts, FormControl& box, const QString& what, Reading reading = Reading::Figure,
                      Figure figure = Figure::AboveZero)
{
    if (box.text().trimmed().isEmpty()) {
        box.setText(QStringLiteral("0"));
        return false;
    }
    const std::optional<double> value = checkedFigure(box.text(), reading);
    if (!value) return notAFigure(prompts, box, what);
    if (*value < 0.0) return fieldFailure(prompts, what + QStringLiteral("不能为负数"), box);
    if (figure == Figure::Count && !isWhole(*value))
        return fieldFailure(prompts, what + QStringLiteral("必须是整数"), box);
    return false;
}

// Spoilage and the prices of a paper row; `paper` names the row ("纸张", "背纸", "内页纸张").
bool checkPaperFigures(PromptService& prompts, NamedControls<PaperRow>& row, const QString& paper)
{
    return checkNotNegative(prompts, row[PaperRow::Spoilage], paper + QStringLiteral("损耗"), Reading::Percent) ||
           checkNotNegative(prompts, row[PaperRow::PerTonne], paper + QStringLiteral("吨价")) ||
           checkNotNegative(prompts, row[PaperRow::PerSquareMetre], paper + QStringLiteral("每平方米价格"));
}

// The colours of a book part as its box shows them, front and back: "4/1" prints five.
double partColours(const QString& text)
{
    double colours = 0.0;
    for (const QString& side : text.split(u'/'))
        colours += figureOrZero(side);
    return colours;
}

// A colour box of a book part ("4/1"): each side a whole figure, none below 0 ("4/-1").
bool checkSides(PromptService& prompts, FormControl& colours, const QString& what)
{
    for (const QString& side : colours.text().split(u'/')) {
        if (side.trimmed().isEmpty()) continue;
        const std::optional<double> count = checkedFigure(side);
        if (!count) return notAFigure(prompts, colours, what);
        if (*count < 0.0) return fieldFailure(prompts, what + QStringLiteral("不能为负数"), colours);
        if (!isWhole(*count)) return fieldFailure(prompts, what + QStringLiteral("必须是整数"), colours);
    }
    return false;
}

// A spot or metallic colour is one of the colours printed: a part cannot have more of them
// than it prints colours. `message` takes the spot count and the colours, in this order.
bool checkSpotCount(PromptService& prompts, FormControl& spots, double colours, const QString& message)
{
    const double count = figureOrZero(spots.text());
    if (count <= colours) return false;
    return fieldFailure(prompts, message.arg(num::plainText(count), num::plainText(colours)), spots);
}

bool noSheetSize(const QString& size)
{
    return size.isEmpty() || size == QStringLiteral(" 请选择");
}

// Texture and relief need their partial area; without one the whole surface is charged
// if the user agrees. Spot UV has no whole-surface fallback (that is 上UV油), so it
// cannot go on without its area: its rows would have nothing to price by.
bool checkFinishArea(QuoteForm& frm, PromptService& prompts, const QString& finishKind)
{
    FormControl& kind = frm.StrComGy;
    if (finishKind == QStringLiteral("压纹") || finishKind == QStringLiteral("浮雕")) {
        // A kind's name ("局部") is no area, as an empty box is none; any other text that is no
        // figure is an area mistyped, never the whole sheet.
        const QString typed = kind.text().trimmed();
        if (!checkedFigure(typed) && !typed.isEmpty() && typed != QStringLiteral("整版") &&
            !kind.items().contains(typed))
            return notAFigure(prompts, kind, QStringLiteral("局部") + finishKind + QStringLiteral("面积"));
        const double area = figureOrZero(kind.text());
        if (kind.text() != QStringLiteral("整版") && area < 0.0)
            return fieldFailure(prompts, QStringLiteral("局部") + finishKind + QStringLiteral("面积必须大于0"), kind);
        if (kind.text() != QStringLiteral("整版") && area == 0.0) {
            const QString question = QStringLiteral("您选择了局部") + finishKind +
                                     QStringLiteral("! 则必须输入局部面积,如不输入则会按整版") + finishKind +
                                     QStringLiteral("计算,继续吗?") + kTail;
            if (!prompts.askYesNo({.title = kCheckTitle, .text = question})) {
                kind.setFocus();
                return true;
            }
            kind.setListIndex(0);
        }
    } else if (finishKind == QStringLiteral("局部UV")) {
        return checkAboveZero(prompts, kind, QStringLiteral("您选择了局部UV,请输入单个产品的局部UV面积(平方厘米)"),
                              QStringLiteral("局部UV面积"));
    }
    return false;
}

// Without the embossing area the forme cannot be charged; ask only where the embossing
// material is not part of the labour price.
bool checkEmbossingArea(QuoteForm& frm, const OptionArray& options, PromptService& prompts)
{
    if (!frm.strCheYT.isTicked()) return false;
    FormControl& box = frm.strTxtYT;
    const std::optional<double> typed = checkedFigure(box.text());
    if (!typed && !box.text().trimmed().isEmpty()) return notAFigure(prompts, box, QStringLiteral("压凸面积"));
    const double area = typed.value_or(0.0);
    if (area < 0.0) return fieldFailure(prompts, QStringLiteral("压凸面积必须大于0"), box);
    if (!options.isNo(Opt::EmbossingFormeIncluded) || area != 0.0) return false;
    const QString question =
        QStringLiteral("您选择了压凸!请输入压凸范围的面积(平方厘米),如不输入将不计算压凸版材料费,要继续吗?") + kTail;
    if (prompts.askYesNo({.title = kCheckTitle, .text = question})) return false;
    frm.strTxtYT.setFocus();
    return true;
}

bool checkFilmAndFoil(QuoteForm& frm, PromptService& prompts)
{
    if (!isNone(frm.StrComCL[Material::Film].text())) {
        if (checkAboveZero(prompts, frm.strTxtFM[FilmRow::Thickness],
                           QStringLiteral("覆膜规格不能0,如你数据库没有这个参数,你必须修改数据库"),
                           QStringLiteral("覆膜规格")) ||
            checkNotNegative(prompts, frm.strTxtFM[FilmRow::Loss], QStringLiteral("覆膜损耗")) ||
            checkNotNegative(prompts, frm.strTxtFM[FilmRow::PerKg], QStringLiteral("覆膜每公斤价格")) ||
            checkNotNegative(prompts, frm.strTxtFM[FilmRow::KgPerSquareMetre], QStringLiteral("覆膜每平方米重量")))
            return true;
    }
    if (!isNone(frm.StrComCL[Material::Foil].text())) {
        if (checkAboveZero(prompts, frm.strTxtTJ[FoilRow::Area],
                           QStringLiteral("您选择了烫金,请输入单个产品的烫金面积(平方厘米)"),
                           QStringLiteral("烫金面积")))
            return true;
        // The loss and the price come with a record of the foil; a colour chosen without
        // one (or after another colour's) has neither.
        for (FoilRow box : {FoilRow::Loss, FoilRow::PerSquareMetre})
            if (frm.strTxtTJ[box].text().trimmed().isEmpty())
                return fieldFailure(prompts, QStringLiteral("您选择了烫金,请点选一条电化铝记录,以取得它的损耗和单价"),
                                    frm.strTxtTJ[box]);
        if (checkNotNegative(prompts, frm.strTxtTJ[FoilRow::Loss], QStringLiteral("烫金损耗")) ||
            checkNotNegative(prompts, frm.strTxtTJ[FoilRow::PerSquareMetre], QStringLiteral("电化铝每平方米价格")))
            return true;
    }
    return false;
}

// A paper's weight in whole grams, as the price tables and the size's price conversion take it:
// above 0 and within what a count holds, or, where it may be unknown, empty or 0. An empty box or
// 0 is a weight missing (`missing`) where one is needed; a text that is no figure is a weight
// mistyped, never priced as none.
bool checkWeight(PromptService& prompts, FormControl& weight, const QString& what, const QString& missing,
                 bool optional)
{
    const std::optional<double> grams = checkedFigure(weight.text());
    if (!grams && !isBlankFigure(weight.text().trimmed())) return notAFigure(prompts, weight, what);
    if (grams && *grams < 0.0) return fieldFailure(prompts, what + QStringLiteral("必须大于0"), weight);
    if (grams && !isWhole(*grams)) return fieldFailure(prompts, what + QStringLiteral("必须是整数"), weight);
    if (grams && *grams > kLargestCount)
        return fieldFailure(prompts, what + QStringLiteral("不能大于") + num::plainText(kLargestCount), weight);
    if (grams && *grams > 0.0) return false;
    return !optional && fieldFailure(prompts, missing, weight);
}

bool checkPrintingPaper(QuoteForm& frm, PromptService& prompts, bool weightOptionalForLabels)
{
    const QString paper = frm.StrComCL[Material::Paper].text();
    if (isNone(paper))
        return refuse(prompts, {.title = kCheckTitle,
                                .text = QStringLiteral("没有纸张,所有计算不能继续") + kTail,
                                .icon = PromptIcon::Critical});
    if (noSheetSize(frm.StrSeetGG[SheetSize::Paper].text()))
        return refuse(
            prompts,
            {.title = kCheckTitle, .text = QStringLiteral("您还没有确定纸张规格!   "), .icon = PromptIcon::Critical});
    // Self-adhesive stock is sold by the sheet; its weight may be unknown.
    const bool weightOptional = weightOptionalForLabels && paper == QStringLiteral("不干胶纸");
    if (checkWeight(prompts, frm.strTxtSeet[PaperRow::Weight], QStringLiteral("纸张克数"),
                    QStringLiteral("纸张克数不能空 "), weightOptional))
        return true;
    return checkPaperFigures(prompts, frm.strTxtSeet, QStringLiteral("纸张"));
}

// True when the press cannot take a sheet of `divisionText` (a quarter-sheet press cannot
// print a half sheet). A division that is empty, no figure or no whole one counts as none and is
// refused: the book window has not handed over a sheet the press could be judged by.
bool pressTooSmall(const QString& pressName, const QString& divisionText)
{
    const double press = formText::numberOrZero(displayNames::PressSizeMap(pressName, false));
    return formText::countOf(divisionText).value_or(0.0) < std::max(press, 1.0);
}

// A sheet division below 0 stops at the press step, which refuses a division of 0 as too
// small for the press: with its title and icon, and the focus in the box.
bool negativeDivision(PromptService& prompts, FormControl& division, const QString& what)
{
    if (!isNegative(division.text())) return false;
    prompts.show(
        {.title = kNoticeTitle, .text = what + QStringLiteral("必须大于0") + kTail, .icon = PromptIcon::Exclamation});
    division.setFocus(true);
    return true;
}

// A count the book window hands over: a whole figure, none below 0, and none between 0 and 1,
// which the job would read as 0.
bool checkBookCount(PromptService& prompts, FormControl& box, const QString& what)
{
    const std::optional<double> value = checkedFigure(box.text());
    if (value && *value > 0.0 && *value < 1.0)
        return fieldFailure(prompts, what + QStringLiteral("不能是0和1之间的小数"), box);
    return checkNotNegative(prompts, box, what, Reading::Figure, Figure::Count);
}

// The figures the book window hands over: no count below 0 or below 1 but above 0, and no part
// with more spot colours than it prints. A book imposed together has one colour row, the inner
// pages'.
bool checkBookFigures(QuoteForm& frm, PromptService& prompts, bool mixed)
{
    if (checkBookCount(prompts, frm.strTxtYS[JobRow::Quantity], QStringLiteral("印数")) ||
        checkBookCount(prompts, frm.strTxtYSpS[SheetRow::Division], QStringLiteral("画册开幅")))
        return true;
    if (!mixed) {
        FormControl& colours = frm.strTxtYS[JobRow::FrontColours];
        FormControl& spots = frm.strTxtYS[JobRow::SpotColours];
        if (checkBookCount(prompts, frm.strTxtFNx[CoverRow::Pages], QStringLiteral("封面页码")) ||
            checkBookCount(prompts, frm.strTxtNx[InnerRow::Pages], QStringLiteral("内页页码")) ||
            checkSides(prompts, colours, QStringLiteral("封面色数")) ||
            checkBookCount(prompts, spots, QStringLiteral("封面专色数")) ||
            checkSpotCount(prompts, spots, partColours(colours.text()),
                           QStringLiteral("封面其中含专色数 %1 多于封面的色数 %2,请改正后再计算")))
            return true;
    }
    FormControl& colours = frm.strTxtNx[InnerRow::Colours];
    FormControl& spots = frm.strTxtNx[InnerRow::SpotColours];
    return checkSides(prompts, colours, QStringLiteral("内页色数")) ||
           checkBookCount(prompts, spots, QStringLiteral("内页专色数")) ||
           checkSpotCount(prompts, spots, partColours(colours.text()),
                          QStringLiteral("内页其中含专色数 %1 多于内页的色数 %2,请改正后再计算"));
}

// A typed text that is refused: the user is told, and the text stays, all of it selected.
bool refuseTyped(FormControl& txt, PromptService& prompts)
{
    prompts.show({.title = QStringLiteral("输入"),
                  .text = QStringLiteral("非法字符,请重新输入") + kTail,
                  .icon = PromptIcon::Critical});
    txt.setFocus(true);
    return true;
}

} // namespace

bool CheckNumericText(FormControl& txt, PromptService& prompts, TypedBox kind)
{
    const QString text = kind == TypedBox::Percent ? formText::withoutPercentSign(txt.text()) : txt.text();
    // A figure, or one on its way ("", "1,", "12,5" on its way to "12,500"): the job counts it as
    // 0 while it is typed, and its check refuses it if it is left so.
    if (num::writtenFigure(text) || num::isFigureBegun(text)) return false;
    return refuseTyped(txt, prompts);
}

void LeaveJobBox(FormControl& txt)
{
    if (isBlankFigure(txt.text())) txt.setText(QStringLiteral("0"));
}

bool RowBoxTakes(double figure)
{
    // NaN fails both comparisons.
    return figure >= 0.0 && figure <= num::kLargestAmount;
}

bool TakeTypedFigure(FormControl& txt, PromptService& prompts, QString& lastTaken)
{
    const QString text = txt.text();
    if (const std::optional<double> value = num::writtenFigure(text)) {
        if (*value <= num::kLargestAmount) {
            lastTaken = text;
            return false;
        }
    } else if (num::isFigureBegun(text)) {
        return false;
    }
    RefuseTypedFigure(txt, prompts, lastTaken);
    return true;
}

void RefuseTypedFigure(FormControl& txt, PromptService& prompts, const QString& lastTaken)
{
    // Back first: behind the message, the box and what follows it show the figure taken.
    txt.setText(lastTaken);
    refuseTyped(txt, prompts);
}

bool LeaveTypedFigure(FormControl& txt, PromptService& prompts, const QString& lastTaken)
{
    if (!num::isFigureBegun(txt.text())) return false;
    if (isBlankFigure(txt.text())) {
        LeaveJobBox(txt);
        return false;
    }
    RefuseTypedFigure(txt, prompts, lastTaken);
    return true;
}

bool CheckProductInput(QuoteForm& frm, const OptionArray& options, PromptService& prompts, const QString& finishKind)
{
    if (frm.StrComYJ[JobCombo::PressColours].text() == QStringLiteral("未选择"))
        return refuse(prompts, {.title = kNoticeTitle,
                                .text = QStringLiteral("请在界面左侧选择印机色数") + kTail,
                                .icon = PromptIcon::Exclamation});

    if (frm.StrComYStype.text() == QStringLiteral("书版")) {
        // A book chosen without the book window: say what is missing, price nothing.
        if (checkAboveZero(prompts, frm.strTxtYS[JobRow::Quantity], QStringLiteral("请输入印刷数量(本)"),
                           QStringLiteral("印刷数量"), Figure::Count) ||
            checkAboveZero(prompts, frm.strTxtYSpS[SheetRow::Ups], QStringLiteral("请输入产品开幅"),
                           QStringLiteral("产品开幅"), Figure::Count) ||
            checkAboveZero(prompts, frm.strTxtNx[InnerRow::Pages], QStringLiteral("请输入书版的页码总数"),
                           QStringLiteral("页码总数"), Figure::Count))
            return true;
        return refuse(
            prompts,
            {.title = kCheckTitle, .text = QStringLiteral("请输入内页的色数") + kTail, .icon = PromptIcon::Critical});
    }

    // A sheet of its own size ("自定") has its width in the division's box: millimetres, a figure
    // rather than a count.
    const bool customSheet = frm.labSelKF.caption() == QStringLiteral("自定");
    if (checkAboveZero(prompts, frm.strTxtYSpS[SheetRow::Division], QStringLiteral("印张开幅不能为0或空"),
                       QStringLiteral("印张开幅"), customSheet ? Figure::AboveZero : Figure::Count) ||
        checkAboveZero(prompts, frm.strTxtYSpS[SheetRow::Ups], QStringLiteral("拼数不能为0或空"),
                       QStringLiteral("拼数"), Figure::Count))
        return true;
    if (customSheet && checkAboveZero(prompts, frm.strTxtYSpS[SheetRow::CustomHeight],
                                      QStringLiteral("割纸尺寸不能有0或空"), QStringLiteral("割纸尺寸")))
        return true;
    FormControl& front = frm.strTxtYS[JobRow::FrontColours];
    FormControl& back = frm.strTxtYS[JobRow::BackColours];
    FormControl& spots = frm.strTxtYS[JobRow::SpotColours];
    if (checkAboveZero(prompts, frm.strTxtYS[JobRow::Quantity], QStringLiteral("印刷数量不能为0或空"),
                       QStringLiteral("印刷数量"), Figure::Count) ||
        checkAboveZero(prompts, front, QStringLiteral("色数不能为0或空"), QStringLiteral("色数"), Figure::Count))
        return true;
    if (back.text().isEmpty()) back.setText(QStringLiteral("0"));
    if (spots.text().isEmpty()) spots.setText(QStringLiteral("0"));
    if (checkNotNegative(prompts, back, QStringLiteral("反面色数"), Reading::Figure, Figure::Count) ||
        checkNotNegative(prompts, spots, QStringLiteral("专色或金银墨色数"), Reading::Figure, Figure::Count))
        return true;
    const QString frontCount = num::plainText(figureOrZero(front.text()));
    const QString backCount = num::plainText(figureOrZero(back.text()));
    if (checkSpotCount(prompts, spots, figureOrZero(front.text()) + figureOrZero(back.text()),
                       QStringLiteral("其中含专色或金银墨色数 %1 多于正反面的色数之和 %2(正 ") + frontCount +
                           QStringLiteral(" + 反 ") + backCount + QStringLiteral("),请改正后再计算")))
        return true;

    if (frm.strChe[FinishSwitch::SurfaceFinishing].isTicked()) {
        if (finishKind.isEmpty())
            return refuse(prompts, {.title = kCheckTitle,
                                    .text = QStringLiteral("您选择了纸面处理,请选择一个处理选项!") + kTail,
                                    .icon = PromptIcon::Critical});
        if (checkFinishArea(frm, prompts, finishKind)) return true;
    }

    if (checkEmbossingArea(frm, options, prompts)) return true;

    if (checkPrintingPaper(frm, prompts, true)) return true;
    const QString backing = frm.StrComCL[Material::Backing].text();
    if (!isNone(backing)) {
        if (noSheetSize(frm.StrSeetGG[SheetSize::Backing].text()))
            return refuse(prompts, {.title = kCheckTitle,
                                    .text = QStringLiteral("您还没有确定背张规格!   "),
                                    .icon = PromptIcon::Critical});
        // Corrugated board is priced by area; its weight may be unknown.
        if (checkWeight(prompts, frm.strTxtBK[PaperRow::Weight], QStringLiteral("背纸克数"),
                        QStringLiteral("背纸克数不能空 "), backing == QStringLiteral("瓦楞纸")))
            return true;
        if (checkPaperFigures(prompts, frm.strTxtBK, QStringLiteral("背纸"))) return true;
    }
    return checkFilmAndFoil(frm, prompts);
}

bool CheckProductJob(QuoteForm& frm, const ProductJob& job, PromptService& prompts)
{
    const QString proof = frm.StrComYJ[JobCombo::Proofing].text();
    // A job without pieces on its sheet stops where the engine divides by them, as it always has.
    if (proof == QStringLiteral("不计") || job.PiecesPerFullSheet <= 0) return false;
    if (productCost::proofPagesOf(job, proof)) return false;
    return fieldFailure(prompts,
                        QStringLiteral("色数太大,") + proof + QStringLiteral("的页数超出了可以计算的范围(最多 ") +
                            num::plainText(kLargestCount) + QStringLiteral("),请重新输入"),
                        frm.strTxtYS[JobRow::FrontColours]);
}

bool CheckBookInput(QuoteForm& frm, const OptionArray& options, PromptService& prompts, const QString& finishKind,
                    const QString& impositionKind)
{
    const bool mixed = impositionKind == QStringLiteral("混拼");
    const QString unselected = QStringLiteral("未选择");
    if (mixed) {
        if (negativeDivision(prompts, frm.strTxtFNx[CoverRow::Division], QStringLiteral("印张开幅"))) return true;
        if (pressTooSmall(frm.StrComYJ[JobCombo::PressSize].text(), frm.strTxtFNx[CoverRow::Division].text()))
            return refuse(prompts, {.title = kNoticeTitle,
                                    .text = QStringLiteral("印机开幅小于印张开幅,不能印刷,请调整后再继续!") + kTail,
                                    .icon = PromptIcon::Exclamation});
        if (frm.StrComYJ[JobCombo::PressColours].text() == unselected)
            return refuse(prompts, {.title = kNoticeTitle,
                                    .text = QStringLiteral("请在界面左侧选择印机色数") + kTail,
                                    .icon = PromptIcon::Exclamation});
    } else {
        if (negativeDivision(prompts, frm.strTxtFNx[CoverRow::Division], QStringLiteral("封面印张开幅")) ||
            negativeDivision(prompts, frm.strTxtNx[InnerRow::Division], QStringLiteral("内页印张开幅")))
            return true;
        if (pressTooSmall(frm.StrComYJ[JobCombo::CoverPressSize].text(), frm.strTxtFNx[CoverRow::Division].text()))
            return refuse(prompts, {.title = kNoticeTitle,
                                    .text = QStringLiteral("封面印机开幅小于印张开幅,不能印刷,请调整后再继续!") + kTail,
                                    .icon = PromptIcon::Exclamation});
        if (pressTooSmall(frm.StrComYJ[JobCombo::PressSize].text(), frm.strTxtNx[InnerRow::Division].text()))
            return refuse(prompts, {.title = kNoticeTitle,
                                    .text = QStringLiteral("内页印机开幅小于印张开幅,不能印刷,请调整后再继续!") + kTail,
                                    .icon = PromptIcon::Exclamation});
        const bool innerUnset = frm.StrComYJ[JobCombo::PressColours].text() == unselected;
        const bool coverUnset = frm.StrComYJ[JobCombo::CoverPressColours].text() == unselected;
        if (innerUnset && coverUnset)
            return refuse(prompts, {.title = kNoticeTitle,
                                    .text = QStringLiteral("请在界面左侧选择封面和内芯的印机色数") + kTail,
                                    .icon = PromptIcon::Exclamation});
        if (innerUnset)
            return refuse(prompts, {.title = kNoticeTitle,
                                    .text = QStringLiteral("请在界面左侧选择内芯印机色数") + kTail,
                                    .icon = PromptIcon::Exclamation});
        if (coverUnset)
            return refuse(prompts, {.title = kNoticeTitle,
                                    .text = QStringLiteral("请在界面左侧选择封面印机色数") + kTail,
                                    .icon = PromptIcon::Exclamation});
    }
    if (checkBookFigures(frm, prompts, mixed)) return true;

    const QString binding = frm.StrComBook.text();
    if (binding == QStringLiteral("精装"))
        return refuse(prompts, {.title = kNoticeTitle,
                                .text = QStringLiteral("目前不支持精装计算,如您需要可以定制,定制价格优惠") + kTail,
                                .icon = PromptIcon::Exclamation});

    if (frm.strChe[FinishSwitch::SurfaceFinishing].isTicked()) {
        if (finishKind.isEmpty())
            return refuse(prompts, {.title = kCheckTitle,
                                    .text = QStringLiteral("您选择了封面处理,请选择一个处理选项!") + kTail,
                                    .icon = PromptIcon::Critical});
        if (checkFinishArea(frm, prompts, finishKind)) return true;
    }

    if (checkEmbossingArea(frm, options, prompts)) return true;

    if (checkPrintingPaper(frm, prompts, false)) return true;
    if (!mixed) {
        if (isNone(frm.StrComCL[Material::Backing].text()))
            return refuse(prompts, {.title = kNoticeTitle,
                                    .text = QStringLiteral("不能没有内页纸张!") + kTail,
                                    .icon = PromptIcon::Critical});
        if (noSheetSize(frm.StrSeetGG[SheetSize::Backing].text()))
            return refuse(prompts, {.title = kCheckTitle,
                                    .text = QStringLiteral("您还没有确定内页纸张规格!   "),
                                    .icon = PromptIcon::Critical});
        if (checkWeight(prompts, frm.strTxtBK[PaperRow::Weight], QStringLiteral("内页纸张克数"),
                        QStringLiteral("内页纸张克数不能空 "), false) ||
            checkPaperFigures(prompts, frm.strTxtBK, QStringLiteral("内页纸张")))
            return true;
    }
    if (checkFilmAndFoil(frm, prompts)) return true;

    if (isNone(binding))
        return refuse(prompts, {.title = kNoticeTitle,
                                .text = QStringLiteral("请选择一个装订类型!") + kTail,
                                .icon = PromptIcon::Critical});
    auto anySelected = [](ControlArray& options) {
        for (int i = 0; i < options.size(); ++i)
            if (options.at(i).value() != 0) return true;
        return false;
    };
    if (binding == QStringLiteral("简装") && !anySelected(frm.OptPJZ))
        return refuse(prompts, {.title = kNoticeTitle,
                                .text = QStringLiteral("您选择了'简装' 但起码还必须选择一种具体装订方法!") + kTail,
                                .icon = PromptIcon::Critical});
    if (binding == QStringLiteral("假精装") && !anySelected(frm.OptJJZ))
        return refuse(prompts, {.title = kNoticeTitle,
                                .text = QStringLiteral("您选择了'假精装' 但起码还必须选择一种具体装订方法!") + kTail,
                                .icon = PromptIcon::Critical});
    return false;
}

} // namespace tarvex::inputChecks
