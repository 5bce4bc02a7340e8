/*
 * Creates the controls of the quotation window and gives them their starting texts, captions,
 * sizes and visibility. The constructor first builds each control or control array with its kind
 * and name, then fills in the state in blocks that follow the window's groups. It finishes with
 * restoreStartupGroupLayout, a separate method so that the start-up fee rows can be put back in
 * place later as well. The pricing code reads and writes these same controls, so the starting
 * values are also the input of a first calculation.
 */
#include "quote_form.h"

namespace tarvex {

namespace {

// Items are added in list order without clearing the combo first, so a second call on the same
// control would add to the earlier entries.
void setItems(FormControl& combo, const QStringList& items)
{
    for (const QString& item : items)
        combo.addItem(item);
}

} // namespace

// A number after the name is the size of a control array; a member without one is a single
// control. The caption loops below run to these sizes, so a larger array also needs a longer
// caption list.
QuoteForm::QuoteForm()
    : strTxtYS(*this, ControlKind::TextBox, QStringLiteral("strTxtYS"), 4),
      strTxtYSpS(*this, ControlKind::TextBox, QStringLiteral("strTxtYSpS"), 3),
      StrComYJ(*this, ControlKind::ComboBox, QStringLiteral("StrComYJ"), 6),
      StrComYStype(*this, ControlKind::ComboBox, QStringLiteral("StrComYStype")),
      StrComCL(*this, ControlKind::ComboBox, QStringLiteral("StrComCL"), 4),
      StrSeetGG(*this, ControlKind::ComboBox, QStringLiteral("StrSeetGG"), 2),
      strTxtSeet(*this, ControlKind::TextBox, QStringLiteral("strTxtSeet"), 8),
      strTxtBK(*this, ControlKind::TextBox, QStringLiteral("strTxtBK"), 8),
      strTxtFM(*this, ControlKind::TextBox, QStringLiteral("strTxtFM"), 4),
      CheTwoFlim(*this, ControlKind::CheckBox, QStringLiteral("CheTwoFlim")),
      strTxtTJ(*this, ControlKind::TextBox, QStringLiteral("strTxtTJ"), 3),
      strCheYT(*this, ControlKind::CheckBox, QStringLiteral("strCheYT")),
      strTxtYT(*this, ControlKind::TextBox, QStringLiteral("strTxtYT")),
      strOpt(*this, ControlKind::OptionButton, QStringLiteral("strOpt"), 4),
      strChe(*this, ControlKind::CheckBox, QStringLiteral("strChe"), 2),
      StrComGy(*this, ControlKind::ComboBox, QStringLiteral("StrComGy")),
      La(*this, ControlKind::Label, QStringLiteral("La")),
      CheCTP(*this, ControlKind::CheckBox, QStringLiteral("CheCTP")),
      LabZs(*this, ControlKind::Label, QStringLiteral("LabZs"), 2),
      labSelKF(*this, ControlKind::Label, QStringLiteral("labSelKF")),
      strTxtFNx(*this, ControlKind::TextBox, QStringLiteral("strTxtFNx"), 2),
      strTxtNx(*this, ControlKind::TextBox, QStringLiteral("strTxtNx"), 4),
      StrComBook(*this, ControlKind::ComboBox, QStringLiteral("StrComBook")),
      OptPJZ(*this, ControlKind::OptionButton, QStringLiteral("OptPJZ"), 3),
      OptJJZ(*this, ControlKind::OptionButton, QStringLiteral("OptJJZ"), 2),
      CheBookJJZ(*this, ControlKind::CheckBox, QStringLiteral("CheBookJJZ")),
      CheFM(*this, ControlKind::CheckBox, QStringLiteral("CheFM"), 5),
      CheFMlk(*this, ControlKind::CheckBox, QStringLiteral("CheFMlk")),
      picFmKF(*this, ControlKind::PictureBox, QStringLiteral("picFmKF")),
      CheYSopen(*this, ControlKind::CheckBox, QStringLiteral("CheYSopen")),
      CheYSopenF(*this, ControlKind::CheckBox, QStringLiteral("CheYSopenF")),
      TxtYSopen(*this, ControlKind::TextBox, QStringLiteral("TxtYSopen"), 3),
      TxtYSopenF(*this, ControlKind::TextBox, QStringLiteral("TxtYSopenF"), 3),
      Label10(*this, ControlKind::Label, QStringLiteral("Label10"), 2), SizeModeText(QStringLiteral("标准"))
{
    // The window's design-time state; no observer is attached yet, so nothing is told.
    strTxtYS[JobRow::Quantity].setText(QStringLiteral("10000"));
    // The starting job is printed in four colours on the front only, with no spot ink among them.
    strTxtYS[JobRow::FrontColours].setText(QStringLiteral("4"));
    strTxtYS[JobRow::BackColours].setText(QStringLiteral("0"));
    strTxtYS[JobRow::SpotColours].setText(QStringLiteral("0"));

    strTxtYSpS[SheetRow::Division].setText(QStringLiteral("2"));
    strTxtYSpS[SheetRow::CustomHeight].setText(QStringLiteral("0"));
    strTxtYSpS[SheetRow::CustomHeight].setVisible(false); // shown only for a custom sheet
    strTxtYSpS[SheetRow::Ups].setText(QStringLiteral("16"));

    // The paper and backing arrays use the same row indexes, so one loop sets both. Other boxes of
    // the two arrays are not given a text here.
    for (const PaperRow box : {PaperRow::Spoilage, PaperRow::PerSheet, PaperRow::PerTonne, PaperRow::PerSquareMetre}) {
        strTxtSeet[box].setText(QStringLiteral("0"));
        strTxtBK[box].setText(QStringLiteral("0"));
    }

    CheTwoFlim.setCaption(QStringLiteral("双面覆膜"));
    strCheYT.setCaption(QStringLiteral("局部压凸"));
    // The embossing area box starts hidden, as do StrComGy and La further down; nothing in this
    // constructor shows them again.
    strTxtYT.setVisible(false);
    CheCTP.setCaption(QStringLiteral("采用CTP制版"));
    strChe[FinishSwitch::DieCutting].setCaption(QStringLiteral("模切"));
    strChe[FinishSwitch::SurfaceFinishing].setCaption(QStringLiteral("纸面处理"));

    // The surface-finishing row: four options side by side, the kind list placed between
    // them when an option needs one.
    const QStringList finishes{QStringLiteral("压纹"), QStringLiteral("浮雕"), QStringLiteral("上油"),
                               QStringLiteral("磨光")};
    // Each option is 735 wide with a gap of 30, so the left edges fall at 120, 885, 1650 and 2415.
    int left = 120;
    for (int i = 0; i < strOpt.size(); ++i) {
        // Caption and option are paired by index, so changing the order of the list changes what
        // each button stands for.
        strOpt.at(i).setCaption(finishes.at(i));
        strOpt.at(i).setLeft(left);
        strOpt.at(i).setWidth(735);
        strOpt.at(i).setHeight(255);
        left += 735 + 30;
    }
    // The size is fixed here but the left edge is not, as it depends on the option the list
    // belongs to.
    StrComGy.setWidth(1215);
    StrComGy.setHeight(300);
    StrComGy.setVisible(false);
    // The unit and the single product in this prompt matter: surfaceFormeArea takes the typed
    // number as square centimetres per piece and multiplies it by Ups.
    La.setCaption(QStringLiteral("请输入单个产品要压纹的面积(平方厘米)"));
    La.setVisible(false);

    labSelKF.setCaption(QStringLiteral("正度"));

    setItems(StrComBook, {QStringLiteral("精装"), QStringLiteral("假精装"), QStringLiteral("简装"),
                          QStringLiteral("骑马装"), QStringLiteral("无")});
    const QStringList methods{QStringLiteral("胶订"), QStringLiteral("锁线"), QStringLiteral("平订")};
    for (int i = 0; i < OptPJZ.size(); ++i)
        OptPJZ.at(i).setCaption(methods.at(i));
    // OptJJZ has two buttons and takes the first two methods, 胶订 and 锁线; the third, 平订, goes to
    // OptPJZ alone.
    for (int i = 0; i < OptJJZ.size(); ++i)
        OptJJZ.at(i).setCaption(methods.at(i));
    CheBookJJZ.setCaption(QStringLiteral("胶订"));
    const QStringList extras{QStringLiteral("贴纱布"), QStringLiteral("贴丝带"), QStringLiteral("贴脊头布"),
                             QStringLiteral("上护封"), QStringLiteral("封面起脊")};
    // Five captions meet five check boxes by index, so the list and the array size have to change
    // together.
    for (int i = 0; i < CheFM.size(); ++i)
        CheFM.at(i).setCaption(extras.at(i));
    CheFMlk.setCaption(QStringLiteral("封面有勒口"));

    // Start-up fee group: the picture box's height decides how many rows show.
    picFmKF.setHeight(360);
    // At a height of 360 the box ends before the second row, which begins at 450.
    // BuildItemsProduct sets the same height and caption again for a single product.
    CheYSopen.setCaption(QStringLiteral("印刷开机费"));
    Label10[StartupGroup::Product].setCaption(QStringLiteral("装版套数"));
    CheYSopenF.setCaption(QStringLiteral("封面开机费"));
    Label10[StartupGroup::Cover].setCaption(QStringLiteral("装版套数"));
    // The positions are kept in one method so that the first layout and a restored one cannot
    // differ.
    restoreStartupGroupLayout();
}

// Resets positions and some visibility only; texts, ticks, captions and the height of the picture
// box stay as they are, so it can be called again without losing a fee.
void QuoteForm::restoreStartupGroupLayout()
{
    // One row per 405 twips: the fee, the plate sets, the cover's fee, the cover's plate sets.
    CheYSopen.setTop(60);
    // Text boxes sit 15 twips above the check box or label of their row: 45, 450, 855 and 1260
    // against 60, 465, 870 and 1275. Fee and KeptFee share one top.
    TxtYSopen[StartupRow::Fee].setTop(45);
    TxtYSopen[StartupRow::KeptFee].setTop(45);
    Label10[StartupGroup::Product].setTop(465);
    TxtYSopen[StartupRow::SetUps].setTop(450);
    CheYSopenF.setTop(870);
    TxtYSopenF[StartupRow::Fee].setTop(855);
    TxtYSopenF[StartupRow::KeptFee].setTop(855);
    Label10[StartupGroup::Cover].setTop(1275);
    TxtYSopenF[StartupRow::SetUps].setTop(1260);
    // These three are made visible again whatever their state was; the visibility of the group's
    // other controls, KeptFee included, is left alone.
    for (FormControl* row :
         {&Label10[StartupGroup::Product], &TxtYSopen[StartupRow::SetUps], &TxtYSopenF[StartupRow::Fee]})
        row->setVisible(true);
}

} // namespace tarvex
