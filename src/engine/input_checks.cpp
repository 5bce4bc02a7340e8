#include "input_checks.h"

#include "form_reading.h"
#include "platform/numeric.h"
#include "pricing/display_names.h"

namespace tarvex::inputChecks {

using formText::failsEmptyOrZero;
using formText::isNone;

namespace {

// Stored messages end in these blanks; they are part of the text.
const QString kTail = QStringLiteral("    ");
const QString kCheckTitle = QStringLiteral("输入检查");
const QString kNoticeTitle = QStringLiteral("提示");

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
        if (kind.text() != QStringLiteral("整版") && failsEmptyOrZero(kind.text())) {
            const QString question = QStringLiteral("您选择了局部") + finishKind +
                                     QStringLiteral("! 则必须输入局部面积,如不输入则会按整版") + finishKind +
                                     QStringLiteral("计算,继续吗?") + kTail;
            if (!prompts.askYesNo({.title = kCheckTitle, .text = question})) {
                kind.setFocus();
                return true;
            }
            kind.setListIndex(0);
        }
    } else if (finishKind == QStringLiteral("局部UV") && failsEmptyOrZero(kind.text())) {
        return fieldFailure(prompts, QStringLiteral("您选择了局部UV,请输入单个产品的局部UV面积(平方厘米)"), kind);
    }
    return false;
}

// Without the embossing area the forme cannot be charged; ask only where the embossing
// material is not part of the labour price.
bool checkEmbossingArea(QuoteForm& frm, const OptionArray& options, PromptService& prompts)
{
    if (!frm.strCheYT.isTicked()) return false;
    if (!options.isNo(Opt::EmbossingFormeIncluded) || !failsEmptyOrZero(frm.strTxtYT.text())) return false;
    const QString question =
        QStringLiteral("您选择了压凸!请输入压凸范围的面积(平方厘米),如不输入将不计算压凸版材料费,要继续吗?") + kTail;
    if (prompts.askYesNo({.title = kCheckTitle, .text = question})) return false;
    frm.strTxtYT.setFocus();
    return true;
}

bool checkFilmAndFoil(QuoteForm& frm, PromptService& prompts)
{
    if (!isNone(frm.StrComCL[Material::Film].text()) && failsEmptyOrZero(frm.strTxtFM[FilmRow::Thickness].text()))
        return fieldFailure(prompts, QStringLiteral("覆膜规格不能0,如你数据库没有这个参数,你必须修改数据库"),
                            frm.strTxtFM[FilmRow::Thickness]);
    if (!isNone(frm.StrComCL[Material::Foil].text()) && failsEmptyOrZero(frm.strTxtTJ[FoilRow::Area].text()))
        return fieldFailure(prompts, QStringLiteral("您选择了烫金,请输入单个产品的烫金面积(平方厘米)"),
                            frm.strTxtTJ[FoilRow::Area]);
    return false;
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
    if (failsEmptyOrZero(frm.strTxtSeet[PaperRow::Weight].text()) && !weightOptional)
        return fieldFailure(prompts, QStringLiteral("纸张克数不能空 "), frm.strTxtSeet[PaperRow::Weight]);
    return false;
}

// True when the press cannot take a sheet of `divisionText` (a quarter-sheet press cannot
// print a half sheet). A division that is empty or no number reads as 0 and is refused:
// the book window has not handed over a sheet the press could be judged by.
bool pressTooSmall(const QString& pressName, const QString& divisionText)
{
    const double press = formText::numberOrZero(displayNames::PressSizeMap(pressName, false));
    const double division = num::roundHalfEven(num::leadingNumber(divisionText), 0);
    return division < press;
}

} // namespace

bool CheckNumericText(FormControl& txt, PromptService& prompts, bool grouped)
{
    const QString text = txt.text();
    if (text.isEmpty() || (grouped ? num::groupedNumber(text).has_value() : num::isNumeric(text))) return false;
    prompts.show({.title = QStringLiteral("输入"),
                  .text = QStringLiteral("非法字符,请重新输入") + kTail,
                  .icon = PromptIcon::Critical});
    txt.setFocus(true);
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
        if (failsEmptyOrZero(frm.strTxtYS[JobRow::Quantity].text()))
            return fieldFailure(prompts, QStringLiteral("请输入印刷数量(本)"), frm.strTxtYS[JobRow::Quantity]);
        if (failsEmptyOrZero(frm.strTxtYSpS[SheetRow::Ups].text()))
            return fieldFailure(prompts, QStringLiteral("请输入产品开幅"), frm.strTxtYSpS[SheetRow::Ups]);
        if (failsEmptyOrZero(frm.strTxtNx[InnerRow::Pages].text()))
            return fieldFailure(prompts, QStringLiteral("请输入书版的页码总数"), frm.strTxtNx[InnerRow::Pages]);
        return refuse(
            prompts,
            {.title = kCheckTitle, .text = QStringLiteral("请输入内页的色数") + kTail, .icon = PromptIcon::Critical});
    }

    if (failsEmptyOrZero(frm.strTxtYSpS[SheetRow::Division].text()))
        return fieldFailure(prompts, QStringLiteral("印张开幅不能为0或空"), frm.strTxtYSpS[SheetRow::Division]);
    if (failsEmptyOrZero(frm.strTxtYSpS[SheetRow::Ups].text()))
        return fieldFailure(prompts, QStringLiteral("拼数不能为0或空"), frm.strTxtYSpS[SheetRow::Ups]);
    if (frm.labSelKF.caption() == QStringLiteral("自定") &&
        failsEmptyOrZero(frm.strTxtYSpS[SheetRow::CustomHeight].text()))
        return fieldFailure(prompts, QStringLiteral("割纸尺寸不能有0或空"), frm.strTxtYSpS[SheetRow::CustomHeight]);
    if (failsEmptyOrZero(frm.strTxtYS[JobRow::Quantity].text()))
        return fieldFailure(prompts, QStringLiteral("印刷数量不能为0或空"), frm.strTxtYS[JobRow::Quantity]);
    if (failsEmptyOrZero(frm.strTxtYS[JobRow::FrontColours].text()))
        return fieldFailure(prompts, QStringLiteral("色数不能为0或空"), frm.strTxtYS[JobRow::FrontColours]);
    if (frm.strTxtYS[JobRow::BackColours].text().isEmpty())
        frm.strTxtYS[JobRow::BackColours].setText(QStringLiteral("0"));
    if (frm.strTxtYS[JobRow::SpotColours].text().isEmpty())
        frm.strTxtYS[JobRow::SpotColours].setText(QStringLiteral("0"));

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
        if (failsEmptyOrZero(frm.strTxtBK[PaperRow::Weight].text()) && backing != QStringLiteral("瓦楞纸"))
            return fieldFailure(prompts, QStringLiteral("背纸克数不能空 "), frm.strTxtBK[PaperRow::Weight]);
    }
    return checkFilmAndFoil(frm, prompts);
}

bool CheckBookInput(QuoteForm& frm, const OptionArray& options, PromptService& prompts, const QString& finishKind,
                    const QString& impositionKind)
{
    const bool mixed = impositionKind == QStringLiteral("混拼");
    const QString unselected = QStringLiteral("未选择");
    if (mixed) {
        if (pressTooSmall(frm.StrComYJ[JobCombo::PressSize].text(), frm.strTxtFNx[CoverRow::Division].text()))
            return refuse(prompts, {.title = kNoticeTitle,
                                    .text = QStringLiteral("印机开幅小于印张开幅,不能印刷,请调整后再继续!") + kTail,
                                    .icon = PromptIcon::Exclamation});
        if (frm.StrComYJ[JobCombo::PressColours].text() == unselected)
            return refuse(prompts, {.title = kNoticeTitle,
                                    .text = QStringLiteral("请在界面左侧选择印机色数") + kTail,
                                    .icon = PromptIcon::Exclamation});
    } else {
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
        if (failsEmptyOrZero(frm.strTxtBK[PaperRow::Weight].text()))
            return fieldFailure(prompts, QStringLiteral("内页纸张克数不能空 "), frm.strTxtBK[PaperRow::Weight]);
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
