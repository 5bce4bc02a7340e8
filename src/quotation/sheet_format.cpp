/*
 * Lays out the sheet-format row, fills the paper size lists and converts paper prices when a size
 * is chosen. A press on the family label opens the pop-up menu, raises a click on the chosen
 * entry, and then lays the row out from the caption the label has by that time. Choosing a size
 * works the other way round and can change that caption. Both ways share state kept on the form:
 * the caption of labSelKF, SizeModeText and ImposeLocked. An edit in a sheet box marks the
 * quotation changed and, outside book mode, reads the job again before the plate results are
 * shown.
 */
#include "sheet_format.h"

#include "context/program_context.h"
#include "engine/form_reading.h"
#include "engine/input_checks.h"
#include "engine/job_record.h"
#include "platform/numeric.h"
#include "platform/prompt_service.h"
#include "platform/quoted_text.h"
#include "pricing/display_names.h"
#include "pricing/paper_sheets.h"
#include "quotation_controller.h"

#include <cmath>

namespace tarvex {

namespace {

const QString kCustom = QStringLiteral("自定");
// The leading blank is part of the text. FillSheetSizes adds this entry and StrSeetGG_Click finds
// it by exact comparison, so both have to use this one constant.
const QString kChoose = QStringLiteral(" 请选择");
const QString kSmallSheet = QStringLiteral("1092*787");
const QString kLargeSheet = QStringLiteral("1194*889");

int rightOf(const FormControl& c)
{
    return c.left() + c.width();
}

// The full-sheet size of a standard family; empty for any other text.
QString familySize(const QString& family)
{
    // Built once, on the first call. For an unknown key QHash gives its default value, an empty
    // string, which FillSheetSizes takes as the sign to try the custom and free-text cases.
    static const QHash<QString, QString> sizes = {
        {QStringLiteral("正度"), kSmallSheet},
        {QStringLiteral("大度"), kLargeSheet},
        {QStringLiteral("特度A"), QStringLiteral("1230*880")},
        {QStringLiteral("特度B"), QStringLiteral("1168*850")},
        {QStringLiteral("国际标准"), QStringLiteral("1000*700")},
    };
    return sizes.value(family);
}

// A custom sheet's size as the boxes' figures give it ("1,000" as 1000); a box still without a
// figure as its text, which the job's check refuses.
QString customSheetSize(const TarvexForm& f)
{
    const auto side = [](const FormControl& box) {
        const std::optional<double> figure = formText::figureOf(box.text());
        return figure ? num::plainText(*figure) : box.text();
    };
    return side(f.strTxtYSpS[SheetRow::CustomWidth]) + u'*' + side(f.strTxtYSpS[SheetRow::CustomHeight]);
}

// The figures of a paper row that a size converts its prices from.
struct PaperFigures {
    qint16 weight = 0;
    float perTonne = 0.0f;
    float perSheet = 0.0f;
    float perSquareMetre = 0.0f;
};

// The row's weight and prices as its boxes read them, an emptied box as the 0 it counts as. A box
// holding no figure ("12,5", "0,350", "abc") is no price to convert: the clerk is told which, the
// box gets the focus, and nothing is converted.
std::optional<PaperFigures> paperFigures(NamedControls<PaperRow>& boxes, const QString& row, PromptService& prompts)
{
    // The order of this table is also the order of figure[], and the return statement picks the
    // values out by position, so an entry added or moved here has to be matched there.
    const struct {
        PaperRow box;
        const char* what;
    } read[] = {{PaperRow::Weight, "克数"},
                {PaperRow::PerTonne, "吨价"},
                {PaperRow::PerSheet, "每张价格"},
                {PaperRow::PerSquareMetre, "每平方米价格"}};
    double figure[std::size(read)] = {};
    for (std::size_t i = 0; i < std::size(read); ++i) {
        FormControl& box = boxes[read[i].box];
        const std::optional<double> value =
            box.text().trimmed().isEmpty() ? std::optional<double>(0.0) : formText::figureOf(box.text());
        if (!value) {
            prompts.show(
                {.title = kNoticeTitle,
                 .text = QStringLiteral("%1%2“%3”不是有效的数字,纸张价格没有按所选规格换算,请改正后再选择规格    ")
                             .arg(row, QString::fromUtf8(read[i].what), quotedText(box.text())),
                 .icon = PromptIcon::Exclamation});
            box.setFocus(true);
            return std::nullopt;
        }
        figure[i] = *value;
    }
    // The weight loses its fraction before it is narrowed: 157.5 counts as 157. The prices are
    // narrowed to single precision, the type in which StrSeetGG_Click hands them to the
    // conversion.
    return PaperFigures{num::toInt16(std::floor(figure[0])), num::toSingle(figure[1]), num::toSingle(figure[2]),
                        num::toSingle(figure[3])};
}

} // namespace

SheetFormat::SheetFormat(QuotationController& window) : m_window(window) {}

void SheetFormat::LayoutSheetRow(const QString& caption)
{
    TarvexForm& f = m_window.form();
    FormControl& division = f.strTxtYSpS[SheetRow::Division];
    FormControl& height = f.strTxtYSpS[SheetRow::CustomHeight];
    FormControl& ups = f.strTxtYSpS[SheetRow::Ups];
    FormControl& upsLabel = f.StrLab[InputLabel::Ups];
    FormControl& times = f.LabX[SizeSign::Times];
    const FormControl& proofing = f.StrComYJ[JobCombo::Proofing];

    // Each position starts from the right edge of the control before it, so these three lines must
    // keep their order. labSelKF sizes itself to its caption, and a longer family name therefore
    // pushes the rest of the row to the right.
    f.labSelKF.setLeft(rightOf(f.StrLab[InputLabel::SheetFormat]) + 140);
    division.setLeft(rightOf(f.labSelKF) + 100);
    times.setLeft(rightOf(division) + 50);
    if (caption == kCustom) {
        f.SizeModeText = QStringLiteral("定张");
        height.setVisible(true);
        times.setVisible(true);
        height.setLeft(rightOf(times) + 50);
        f.LabK.setLeft(rightOf(height) + 80);
        f.LabK.setCaption(QStringLiteral("mm"));
        // The pieces box ends where the proofing list ends, which leaves room for the height box.
        // With the designed list at 8430, 1800 wide, and a box 480 wide, it lands at 10230 - 480 =
        // 9750.
        ups.setLeft(rightOf(proofing) - ups.width());
        upsLabel.setLeft(ups.left() - upsLabel.width() - 50);
        division.setMaxLength(4);
        division.setText(QStringLiteral("0"));
        height.setText(QStringLiteral("0"));
    } else {
        f.SizeModeText = QStringLiteral("标准");
        f.LabK.setLeft(rightOf(division) + 80);
        f.LabK.setCaption(QStringLiteral("开"));
        if (f.BookMode) {
            upsLabel.setLeft(rightOf(f.LabK) + 200);
            ups.setLeft(rightOf(upsLabel) + 100);
            division.setMaxLength(2);
        } else {
            ups.setLeft(proofing.left());
            upsLabel.setLeft(ups.left() - upsLabel.width() - 50);
            // One digit is enough for a divisor of 1, 2, 4 or 8. Without a known press the box is
            // emptied, so the digit of an earlier press does not stay behind. In book mode the
            // division text is left as it was.
            division.setMaxLength(1);
            const std::optional<int> divisor = PressSheetDivisor();
            division.setText(divisor ? QString::number(*divisor) : QString());
        }
        height.setVisible(false);
        times.setVisible(false);
    }
    f.LabK.setVisible(true);
}

void SheetFormat::FillSheetSizes(const QString& family, int index)
{
    TarvexForm& f = m_window.form();
    FormControl& list = f.StrSeetGG.at(index);
    list.clearItems();
    quint32 colour = formColour::WindowText;
    const QString standard = familySize(family);
    // This family stands for two sheets, so the caption of labSelKF decides between them. Under
    // any other caption both are offered behind the request to choose, which becomes the selected
    // entry because it is added first.
    if (family == QStringLiteral("正/大度")) {
        const QString shown = f.labSelKF.caption();
        if (shown == QStringLiteral("正度")) {
            list.addItem(kSmallSheet);
        } else if (shown == QStringLiteral("大度")) {
            list.addItem(kLargeSheet);
        } else {
            list.addItem(kChoose);
            list.addItem(kSmallSheet);
            list.addItem(kLargeSheet);
            colour = formColour::Red;
        }
    } else if (!standard.isEmpty()) {
        list.addItem(standard);
    } else if (family == kCustom) {
        list.addItem(customSheetSize(f));
        colour = formColour::DarkRed;
    } else {
        list.addItem(family);
    }
    // Choosing an entry puts the list back to the window text colour; a list that asks for a
    // choice, or shows a custom size, keeps its colour until the user chooses.
    list.setListIndex(0);
    list.setForeColour(colour);
}

std::optional<int> SheetFormat::PressSheetDivisor() const
{
    const QString division = displayNames::PressSizeMap(m_window.form().StrComYJ[JobCombo::PressSize].text(), false);
    // Tested before the conversion, because toInt would turn the empty text into 0 and callers
    // could not tell that from a number.
    if (division.isEmpty()) return std::nullopt;
    return division.toInt();
}

void SheetFormat::labSelKF_MouseDown(const MouseInput& input)
{
    TarvexForm& f = m_window.form();
    if (f.ImposeLocked) {
        const bool cancel = m_window.context().prompts().askYesNo(
            {.title = kNoticeTitle,
             .text = QStringLiteral(
                 "您已经通过自动拼版锁定了一种印张开幅,如要重新设置,将会取消自动拼版结果,确定要取消吗?    ")});
        // Answering no leaves before anything is touched: the lock, the boxes, the layout and the
        // chosen materials all stay as they are.
        if (!cancel) return;
        m_window.layout().ClearPlateParams();
        for (int i = 0; i < f.strTxtYSpS.size(); ++i) {
            f.strTxtYSpS.at(i).setReadOnly(false);
            f.strTxtYSpS.at(i).setBackColour(formColour::WindowBackground);
        }
        f.ImposeLocked = false;
    }
    if (input.leftButton) {
        PopupMenu menu{&f.menuKF,
                       {&f.menuMaxSeet, &f.menuMinSeet, &f.menuTA, &f.menuTB, &f.menuGB, &f.menuCust, &f.menuOtherseet,
                        &f.menuAllSeet},
                       std::nullopt};
        // The click is raised before the layout below reads the caption, so the entry's handler
        // can set it first. When nothing is chosen the row is laid out again for the old caption,
        // and both materials still go back to 无.
        if (FormControl* chosen = m_window.popups().popUp(menu)) m_window.raise(*chosen, UserEvent::Click);
    }
    LayoutSheetRow(f.labSelKF.caption());
    f.StrComCL[Material::Paper].setText(QStringLiteral("无"));
    f.StrComCL[Material::Backing].setText(QStringLiteral("无"));
    f.labSelKF.setUnderline(false);
}

void SheetFormat::labSelKF_MouseMove()
{
    m_window.form().labSelKF.setUnderline(true);
}

void SheetFormat::StrSeetGG_Click(int index)
{
    TarvexForm& f = m_window.form();
    FormControl& list = f.StrSeetGG.at(index);
    const QString size = list.text();
    list.setForeColour(formColour::WindowText);
    if (!size.isEmpty() && size != kChoose) {
        const bool paper = index == int(SheetSize::Paper);
        NamedControls<PaperRow>& boxes = paper ? f.strTxtSeet : f.strTxtBK;
        const QString row = paper        ? QStringLiteral("纸张")
                            : f.BookMode ? QStringLiteral("内页纸张")
                                         : QStringLiteral("背纸");
        // A figure that cannot be read skips only the conversion. The family caption and the list
        // entries are still brought up to date below.
        if (const auto figures = paperFigures(boxes, row, m_window.context().prompts())) {
            float perTonne = figures->perTonne;
            float perSheet = figures->perSheet;
            float perSquareMetre = figures->perSquareMetre;
            qint32 sheetsPerTonne = 0;
            // The call changes the three prices in place, which is why they are copied out of the
            // figures first and written to the boxes afterwards. The sheets per tonne have to be
            // passed but are not used here.
            paperSheets::PaperPriceConvert(size, figures->weight, perTonne, perSheet, perSquareMetre, sheetsPerTonne);
            boxes[PaperRow::PerTonne].setText(num::plainText(perTonne));
            boxes[PaperRow::PerSheet].setText(num::plainText(perSheet));
            boxes[PaperRow::PerSquareMetre].setText(num::plainText(perSquareMetre));
        }
    }
    // Only the printing paper's list sets the family, and only for these two sizes; choosing
    // 1230*880 or any backing size leaves the caption alone.
    if (index == int(SheetSize::Paper) && (size == kSmallSheet || size == kLargeSheet)) {
        f.labSelKF.setCaption(size == kSmallSheet ? QStringLiteral("正度") : QStringLiteral("大度"));
        f.SizeModeText = QStringLiteral("标准");
        f.ImposeLocked = false;
    }
    // Once a real size is chosen the request to choose has served its purpose. A list of the
    // request, 1092*787 and 1194*889 shrinks to the two sizes, while selecting the request itself
    // keeps all three.
    if (size != kChoose) {
        const int choose = static_cast<int>(list.items().lastIndexOf(kChoose));
        if (choose >= 0) list.removeItem(choose);
    }
}

void SheetFormat::strTxtYSpS_Change(int index)
{
    TarvexForm& f = m_window.form();
    // While the form loads, boxes are filled by the program, and those edits must neither mark the
    // quotation changed nor start a calculation.
    if (f.FormLoading) return;
    if (inputChecks::CheckNumericText(f.strTxtYSpS.at(index), m_window.context().prompts())) return;
    m_window.shell().MarkChanged();
    // A book's edit has been marked as a change by now, but the job is not read again and no plate
    // results are shown for it here.
    if (f.BookMode) return;
    productCost::ReadJob(f, m_window.context().engine, f.SheetCounts, f.SizeModeText);
    m_window.results().ShowPlateParams(false);
}

void SheetFormat::labBookKF_MouseDown()
{
    TarvexForm& f = m_window.form();
    f.StrComCL[Material::Paper].setText(QStringLiteral("无"));
    f.StrComCL[Material::Backing].setText(QStringLiteral("无"));
}

void SheetFormat::labBookKF_MouseUp()
{
    m_window.form().ImgPB[ImagePair::Clickable].setBorder(false);
}

} // namespace tarvex
