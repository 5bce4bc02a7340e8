#include "cost_panel_controls.h"
#include "tarvex_form.h"

// The cost panels as the window design lays them out: each panel's template row (placed again
// by every calculation, from its right end), its headings and its sum, and the start-up fee
// group beside the printing rows.
namespace tarvex {

namespace {

constexpr int kCheckHeight = 375;
constexpr int kBoxHeight = 300;
constexpr int kSelectWidth = 300;
constexpr int kSelectLeft = 9395;
constexpr int kTitleHeight = 465;
constexpr int kSumTop = 5295;
constexpr int kSumWidth = 3600;

} // namespace

CostPanelControls::CostPanelControls(QuoteForm& form)
    : CheCL(form, ControlKind::CheckBox, QStringLiteral("CheCL"), 1),
      txtCLE(form, ControlKind::TextBox, QStringLiteral("txtCLE"), 1),
      txtCLA(form, ControlKind::TextBox, QStringLiteral("txtCLA"), 1),
      txtCLB(form, ControlKind::TextBox, QStringLiteral("txtCLB"), 1),
      txtCLC(form, ControlKind::TextBox, QStringLiteral("txtCLC"), 1),
      txtCLD(form, ControlKind::TextBox, QStringLiteral("txtCLD"), 1),
      CmdCLSel(form, ControlKind::CommandButton, QStringLiteral("CmdCLSel"), 1),
      CheBC(form, ControlKind::CheckBox, QStringLiteral("CheBC"), 1),
      txtBCA(form, ControlKind::TextBox, QStringLiteral("txtBCA"), 1),
      txtBCB(form, ControlKind::TextBox, QStringLiteral("txtBCB"), 1),
      txtBCC(form, ControlKind::TextBox, QStringLiteral("txtBCC"), 1),
      txtBCD(form, ControlKind::TextBox, QStringLiteral("txtBCD"), 1),
      CmdBCSel(form, ControlKind::CommandButton, QStringLiteral("CmdBCSel"), 1),
      CheYS(form, ControlKind::CheckBox, QStringLiteral("CheYS"), 1),
      txtYSA(form, ControlKind::TextBox, QStringLiteral("txtYSA"), 1),
      txtYSB(form, ControlKind::TextBox, QStringLiteral("txtYSB"), 1),
      txtYSC(form, ControlKind::TextBox, QStringLiteral("txtYSC"), 1),
      txtYSD(form, ControlKind::TextBox, QStringLiteral("txtYSD"), 1),
      CmdYSSel(form, ControlKind::CommandButton, QStringLiteral("CmdYSSel"), 1),
      CheGJ(form, ControlKind::CheckBox, QStringLiteral("CheGJ"), 1),
      txtGJA(form, ControlKind::TextBox, QStringLiteral("txtGJA"), 1),
      txtGJB(form, ControlKind::TextBox, QStringLiteral("txtGJB"), 1),
      txtGJC(form, ControlKind::TextBox, QStringLiteral("txtGJC"), 1),
      txtGJD(form, ControlKind::TextBox, QStringLiteral("txtGJD"), 1),
      CmdGJSel(form, ControlKind::CommandButton, QStringLiteral("CmdGJSel"), 1),
      CheYQ(form, ControlKind::CheckBox, QStringLiteral("CheYQ"), 1),
      txtYQA(form, ControlKind::TextBox, QStringLiteral("txtYQA"), 1),
      txtYQB(form, ControlKind::TextBox, QStringLiteral("txtYQB"), 1),
      txtYQC(form, ControlKind::TextBox, QStringLiteral("txtYQC"), 1),
      txtYQD(form, ControlKind::TextBox, QStringLiteral("txtYQD"), 1),
      CmdYQSel(form, ControlKind::CommandButton, QStringLiteral("CmdYQSel"), 1),
      FraTitle(form, ControlKind::Frame, QStringLiteral("FraTitle"), 5),
      labTitle(form, ControlKind::Label, QStringLiteral("labTitle"), 5),
      LabStyleSum(form, ControlKind::Label, QStringLiteral("LabStyleSum"), 5)
{
}

void TarvexForm::designCostPanels()
{
    struct Panel {
        CostCategory category;
        QuoteTab tab;
        ControlArray* kind;
        ControlArray& check;
        ControlArray& quantity;
        ControlArray& unit;
        ControlArray& price;
        ControlArray& amount;
        ControlArray& select;
        // Design widths: check box, kind, quantity, unit, unit price, amount.
        int widths[6];
        const char* headings;
        const char* sumCaption;
    };
    // Each heading text stands over its columns as the rows are placed from the right, its
    // blanks half as wide as a Chinese character.
    const Panel panels[] = {
        {CostCategory::Materials,
         QuoteTab::Materials,
         &txtCLE,
         CheCL,
         txtCLA,
         txtCLB,
         txtCLC,
         txtCLD,
         CmdCLSel,
         {1065, 1060, 1060, 790, 880, 1140},
         "品 种       数 量       单位     单价      金  额",
         "原材料费用合计:"},
        {CostCategory::Plates,
         QuoteTab::Plates,
         nullptr,
         CheBC,
         txtBCA,
         txtBCB,
         txtBCC,
         txtBCD,
         CmdBCSel,
         {1230, 0, 1095, 1150, 1050, 1140},
         "数 量        单 位        单 价       金  额",
         "菲林/版材费用合计:"},
        {CostCategory::Printing,
         QuoteTab::Printing,
         nullptr,
         CheYS,
         txtYSA,
         txtYSB,
         txtYSC,
         txtYSD,
         CmdYSSel,
         {1065, 0, 1095, 1150, 1050, 1140},
         "数 量        单 位        单 价       金  额",
         "印刷费用合计:"},
        {CostCategory::Finishing,
         QuoteTab::Finishing,
         nullptr,
         CheGJ,
         txtGJA,
         txtGJB,
         txtGJC,
         txtGJD,
         CmdGJSel,
         {1065, 0, 1095, 1150, 1050, 1140},
         "数 量        单 位        单 价       金  额",
         "后加工费用合计:"},
        {CostCategory::Prepress,
         QuoteTab::Prepress,
         nullptr,
         CheYQ,
         txtYQA,
         txtYQB,
         txtYQC,
         txtYQD,
         CmdYQSel,
         // A unit price of four digits shows whole; the check box and the amount stand where the
         // rows of this panel always stood.
         {1300, 0, 975, 1200, 870, 1140},
         "数 量        单位       单价      金  额",
         "印前费用合计:"},
    };

    for (const Panel& p : panels) {
        FormControl* page = &SSTab1Tab[p.tab];
        // The template row, right to left as every calculation places it again.
        const int top = 4000;
        int left = kSelectLeft;
        FormControl& select = p.select.at(0);
        put(select, page, left, top, kSelectWidth, kBoxHeight);
        select.setCaption(QStringLiteral("<"));
        ControlArray* boxes[] = {&p.amount, &p.price, &p.unit, &p.quantity, p.kind};
        const int boxWidths[] = {p.widths[5], p.widths[4], p.widths[3], p.widths[2], p.widths[1]};
        for (int i = 0; i < 5; ++i) {
            if (boxes[i] == nullptr) continue;
            left -= boxWidths[i] + 20;
            put(boxes[i]->at(0), page, left, top, boxWidths[i], kBoxHeight);
        }
        put(p.check.at(0), page, left - p.widths[0] - 20, top, p.widths[0], kCheckHeight);
        for (ControlArray* array : {&p.check, p.kind, &p.quantity, &p.unit, &p.price, &p.amount, &p.select})
            if (array != nullptr) array->at(0).setVisible(false);
        for (ControlArray* box : {&p.quantity, &p.price, &p.amount})
            box->at(0).setText(QStringLiteral("0"));
        // Amounts follow from quantity and unit price; only a free row takes a typed one.
        p.amount.at(0).setReadOnly(true);
        // A material row shows the kind it was priced with, which names its quote record.
        if (p.kind != nullptr) p.kind->at(0).setReadOnly(true);

        FormControl& frame = FraTitle[p.category];
        put(frame, page, 0, 0, 4400, kTitleHeight);
        frame.setBorder(false);
        frame.setVisible(false);
        FormControl& title = labTitle[p.category];
        put(title, &frame, 0, 180, 4400, 240);
        title.setCaption(QString::fromUtf8(p.headings));
        title.setForeColour(formColour::AppWorkspace);

        FormControl& sum = LabStyleSum[p.category];
        put(sum, page, kSelectLeft - kSumWidth, kSumTop, kSumWidth, 240);
        sum.setCaption(QString::fromUtf8(p.sumCaption));
        sum.setForeColour(formColour::DarkRed);
    }

    // The start-up fee group beside the printing rows; the kept fees stand outside its visible
    // part, and its height shows as many of its rows as the job has.
    FormControl* printing = &SSTab1Tab[QuoteTab::Printing];
    put(picFmKF, printing, 850, 4000, 2700, picFmKF.height());
    picFmKF.setBorder(true);
    const struct {
        FormControl& feeSwitch;
        NamedControls<StartupRow>& boxes;
        FormControl& setsLabel;
    } groups[] = {{CheYSopen, TxtYSopen, Label10[StartupGroup::Product]},
                  {CheYSopenF, TxtYSopenF, Label10[StartupGroup::Cover]}};
    for (const auto& g : groups) {
        put(g.feeSwitch, &picFmKF, 60, g.feeSwitch.top(), 1260, 255);
        put(g.boxes[StartupRow::Fee], &picFmKF, 1380, g.boxes[StartupRow::Fee].top(), 900, kBoxHeight);
        put(g.boxes[StartupRow::KeptFee], &picFmKF, 3000, g.boxes[StartupRow::KeptFee].top(), 900, kBoxHeight);
        put(g.setsLabel, &picFmKF, 330, g.setsLabel.top(), 900, 240);
        put(g.boxes[StartupRow::SetUps], &picFmKF, 1380, g.boxes[StartupRow::SetUps].top(), 600, kBoxHeight);
    }
}

} // namespace tarvex
