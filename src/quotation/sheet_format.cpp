#include "sheet_format.h"

#include "context/program_context.h"
#include "engine/input_checks.h"
#include "engine/job_record.h"
#include "platform/numeric.h"
#include "pricing/display_names.h"
#include "pricing/paper_sheets.h"
#include "quotation_controller.h"

#include <cmath>

namespace tarvex {

namespace {

const QString kCustom = QStringLiteral("自定");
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
    static const QHash<QString, QString> sizes = {
        {QStringLiteral("正度"), kSmallSheet},
        {QStringLiteral("大度"), kLargeSheet},
        {QStringLiteral("特度A"), QStringLiteral("1230*880")},
        {QStringLiteral("特度B"), QStringLiteral("1168*850")},
        {QStringLiteral("国际标准"), QStringLiteral("1000*700")},
    };
    return sizes.value(family);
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
        list.addItem(f.strTxtYSpS[SheetRow::CustomWidth].text() + u'*' + f.strTxtYSpS[SheetRow::CustomHeight].text());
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
        NamedControls<PaperRow>& boxes = index == int(SheetSize::Paper) ? f.strTxtSeet : f.strTxtBK;
        const auto number = [&boxes](PaperRow row) {
            return num::toSingle(num::leadingNumberGrouped(boxes[row].text()));
        };
        const qint16 weight = num::toInt16(std::floor(num::leadingNumberGrouped(boxes[PaperRow::Weight].text())));
        float perTonne = number(PaperRow::PerTonne);
        float perSheet = number(PaperRow::PerSheet);
        float perSquareMetre = number(PaperRow::PerSquareMetre);
        qint32 sheetsPerTonne = 0;
        paperSheets::PaperPriceConvert(size, weight, perTonne, perSheet, perSquareMetre, sheetsPerTonne);
        boxes[PaperRow::PerTonne].setText(num::plainText(perTonne));
        boxes[PaperRow::PerSheet].setText(num::plainText(perSheet));
        boxes[PaperRow::PerSquareMetre].setText(num::plainText(perSquareMetre));
    }
    if (index == int(SheetSize::Paper) && (size == kSmallSheet || size == kLargeSheet)) {
        f.labSelKF.setCaption(size == kSmallSheet ? QStringLiteral("正度") : QStringLiteral("大度"));
        f.SizeModeText = QStringLiteral("标准");
        f.ImposeLocked = false;
    }
    if (size != kChoose) {
        const int choose = static_cast<int>(list.items().lastIndexOf(kChoose));
        if (choose >= 0) list.removeItem(choose);
    }
}

void SheetFormat::strTxtYSpS_Change(int index)
{
    TarvexForm& f = m_window.form();
    if (f.FormLoading) return;
    if (inputChecks::CheckNumericText(f.strTxtYSpS.at(index), m_window.context().prompts())) return;
    m_window.shell().MarkChanged();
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
