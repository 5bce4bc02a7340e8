// The wizard's window: its pages and buttons in their built-in states. Pages 1 and 4
// are placed in twips, as their panels are stacked and resized by the handlers;
// the other pages use layouts.

#include "components/widget_twips.h"
#include "frm_opt_wizard.h"
#include "option_button.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tarvex::rulesWizard {

namespace {

// These sizes are twips, 1440 to the inch. At 96 dpi a pixel is 15 twips, so the window of 7200 by
// 5490 measures 480 by 366 pixels.
constexpr int kWindowWidth = 7200;
constexpr int kWindowHeight = 5490;
constexpr int kPagesHeight = 4800;
// The buttons start 180 below the pages, which end at 4800, and finish at 4980 + 375 = 5355,
// inside the window height of 5490.
constexpr int kButtonTop = 4980;
constexpr int kButtonWidth = 1095;
constexpr int kButtonHeight = 375;
constexpr int kMargin = 300;
constexpr int kContentWidth = kWindowWidth - 2 * kMargin;
constexpr int kRowHeight = 300;
// The number boxes hold no more than their columns of the settings row.
constexpr int kNumberBoxLength = 8;

// Returns the widget with its own type, so that creating, naming and storing it fit in one
// expression. An index from 0 up is appended to the name ("OptYS", 1 gives "OptYS_1"); the default
// of -1 leaves the name bare.
template <class Widget> Widget* named(Widget* widget, const QString& name, int index = -1)
{
    widget->setObjectName(index < 0 ? name : QStringLiteral("%1_%2").arg(name).arg(index));
    return widget;
}

QLabel* label(const QString& text, QWidget* parent, bool heading = false)
{
    auto* l = new QLabel(text, parent);
    // Left to itself, a QLabel guesses whether its text is rich text; plain text shows every
    // character as written.
    l->setTextFormat(Qt::PlainText);
    if (heading) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QLabel* paragraph(const QString& text, QWidget* parent)
{
    QLabel* l = label(text, parent);
    l->setWordWrap(true);
    return l;
}

QCheckBox* checkBox(const QString& text, QWidget* parent, bool checked)
{
    auto* box = new QCheckBox(text, parent);
    // The box has just been made and nothing can be connected to it yet, so this first state sets
    // off no handler.
    box->setChecked(checked);
    return box;
}

// A caption with blanks where its number goes ("提取比例:       % "): the box is laid
// over the blanks. The captions were measured with half-width blanks, as a fixed-pitch
// font has them; a proportional font's blanks would leave room for one digit.
QLineEdit* numberBoxInGap(QLabel* caption, const QString& text)
{
    QFont f = caption->font();
    f.setFamily(QStringLiteral("monospace"));
    f.setStyleHint(QFont::TypeWriter);
    caption->setFont(f);
    const QString captionText = caption->text();
    // Finds the first run of at least two blanks, so a single blank elsewhere does not count. In
    // "提取比例:       % " the run starts at 5 and ends before the percent sign at 12. The caption
    // must contain such a run, since both the position and the width of the box are derived from
    // it.
    const int start = captionText.indexOf(QLatin1String("  "));
    int end = start;
    while (end < captionText.size() && captionText.at(end) == QLatin1Char(' '))
        ++end;
    const QFontMetrics metrics(f);
    // The box is a sibling of the caption, so both use the same coordinates, and being created
    // later it lies on top.
    auto* box = new QLineEdit(text, caption->parentWidget());
    box->setMaxLength(kNumberBoxLength);
    box->setAlignment(Qt::AlignCenter);
    // The box starts after the measured text before the gap. It is inset by 2 pixels on either
    // side, hence the 4 off the width, and stands out by 1 pixel above and below the caption.
    box->setGeometry(caption->x() + metrics.horizontalAdvance(captionText.left(start)) + 2, caption->y() - 1,
                     metrics.horizontalAdvance(captionText.mid(start, end - start)) - 4, caption->height() + 2);
    return box;
}

// The column that holds a step page laid out by layout.
QVBoxLayout* stepLayout(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(20, 10, 20, 10);
    layout->setSpacing(10);
    return layout;
}

QFrame* panel(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

} // namespace

void FrmOptWizard::buildWindow()
{
    setObjectName(QStringLiteral("FrmOptWizard"));
    setWindowTitle(QStringLiteral("计价规则设置(共5步)"));
    setModal(true);
    setFixedSize(twipsToPixels(kWindowWidth), twipsToPixels(kWindowHeight));

    // The steps are reached only through the buttons, so the pages show no tabs.
    m_pages = named(new QStackedWidget(this), QStringLiteral("pages"));
    placeTwips(m_pages, 0, 0, kWindowWidth, kPagesHeight);
    // The stack numbers its pages in the order they are added, so this order is the order of the
    // wizard: the welcome page is 0 and the five steps of the window title are 1 to 5. Moving a
    // call renumbers the pages.
    m_pages->addWidget(buildWelcomePage());
    m_pages->addWidget(buildSchemePage());
    m_pages->addWidget(buildMaterialPage());
    m_pages->addWidget(buildProcessPage());
    m_pages->addWidget(buildProfitPage());
    m_pages->addWidget(buildPressPage());
    buildButtons();
}

// The buttons are children of the window and not of a page, so they stay in place while the pages
// change.
void FrmOptWizard::buildButtons()
{
    const auto button = [this](const QString& name, const QString& text, int left) {
        auto* b = named(new QPushButton(text, this), name);
        placeTwips(b, left, kButtonTop, kButtonWidth, kButtonHeight);
        return b;
    };
    CmdHelp = button(QStringLiteral("CmdHelp"), QStringLiteral("帮助"), 420);
    CmdExit = button(QStringLiteral("CmdExit"), QStringLiteral("取消"), kExitLeftOnSteps);
    // This button ends at 4470 + 1095 = 5565, which leaves 120 before the next one at 5685. That
    // one ends at 6780, as far from the right edge (420) as the help button is from the left.
    CmdLast = button(QStringLiteral("CmdLast"), QStringLiteral("上一步"), 4470);
    CmdNext = button(QStringLiteral("CmdNext"), QStringLiteral("下一步"), 5685);
}

QWidget* FrmOptWizard::buildWelcomePage()
{
    // The page is made without a parent; the stack becomes its owner when buildWindow adds it. The
    // other pages are handed over in the same way.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 24, 24, 12);
    layout->setSpacing(16);
    // Labmsg is numbered through across the pages: 0 here, 1 on the scheme page, 2 and 3 on the
    // material page, 4 and 5 on the process page.
    Labmsg[0] = named(paragraph(QStringLiteral("报价前请先设置计价规则。计价规则决定每一项费用怎样计算:"
                                               "哪些材料已含在工价里、加工费按平米还是按开幅算、印刷费用哪种方案、"
                                               "是否提取营业税等。规则与贵厂的实际收费一致,报出的价格才准确。"),
                                page),
                      QStringLiteral("Labmsg"), 0);
    Label1 = named(paragraph(QStringLiteral("每一条规则都对应定价标准库中的一张价格表,例如覆膜按平米算时使用按平米的"
                                            "覆膜价格表,按开幅算时使用按开幅的覆膜价格表,所以设置规则后请核对相应价格表"
                                            "中的价格。\n\n向导共5步,点击[开 始]进入第一步。"),
                             page),
                   QStringLiteral("Label1"));
    layout->addWidget(Labmsg[0]);
    layout->addWidget(Label1);
    // The stretch takes up the spare height, so the paragraphs stay together at the top.
    layout->addStretch();
    return page;
}

QWidget* FrmOptWizard::buildSchemePage()
{
    auto* page = new QWidget;
    Labmsg[1] = named(label(QStringLiteral("印刷费与开机费"), page, true), QStringLiteral("Labmsg"), 1);
    placeTwips(Labmsg[1], kMargin, 150, kContentWidth, kRowHeight);

    const QString schemes[] = {QStringLiteral("A:(开机费 + 超过部分千印数) X 印刷套数 = 印刷费"),
                               QStringLiteral("B:按千印计算印刷费,是否达到起印点,都加开机费"),
                               QStringLiteral("C:不足起印点按开机费算,否则按千印算,不加开机费")};
    // Label3 is numbered from panel 2 down to panel 0.
    const QString notes[] = {QStringLiteral("下列项目不再另外计费"), QStringLiteral("下列项目不再另外计费"),
                             QStringLiteral("使用开机费时下列项目不再另外计费")};
    const int noteIndex[] = {2, 1, 0};
    for (int i = 0; i < 3; ++i) {
        FraTp[i] = named(panel(page), QStringLiteral("FraTp"), i);
        // All three panels start at the same spot with the collapsed height, one over the other.
        // They are not yet stacked when this page is returned.
        placeTwips(FraTp[i], kMargin, 600, kContentWidth, kCollapsedSchemeHeight);
        FraTp[i]->setFrameShape(QFrame::NoFrame);
        // Qt links auto-exclusive buttons only among the children of one parent. Each of these
        // three has a panel of its own, so that alone does not keep the choice to a single scheme.
        OptYS[i] = named(new OptionButton(schemes[i], FraTp[i]), QStringLiteral("OptYS"), i);
        placeTwips(OptYS[i], 120, 45, kContentWidth - 240, kRowHeight);
        Label3[noteIndex[i]] = named(label(notes[i], FraTp[i]), QStringLiteral("Label3"), noteIndex[i]);
        placeTwips(Label3[noteIndex[i]], 420, 420, kContentWidth - 600, 270);
    }
    // The length of the list decides how many boxes a panel gets: two for A and B, three for C. It
    // must not exceed the array passed as boxes, which is filled by index without a check. The
    // array is a generic parameter so that arrays of different lengths fit.
    const auto boxRow = [](QFrame* frame, const QString& name, auto& boxes, std::initializer_list<bool> checked) {
        const QString captions[] = {QStringLiteral("菲林片"), QStringLiteral("PS版和晒版费"),
                                    QStringLiteral("上机印刷费")};
        int i = 0;
        for (bool on : checked) {
            boxes[i] = named(checkBox(captions[i], frame, on), name, i);
            // The columns are 1800 apart and the boxes 1740 wide, which leaves a gap of 60. The
            // third box starts at 4020 and ends at 5760, inside the panel width of 6600.
            placeTwips(boxes[i], 420 + i * 1800, 780, 1740, kRowHeight);
            ++i;
        }
    };
    boxRow(FraTp[SchemeA], QStringLiteral("CheA"), CheA, {true, true});
    boxRow(FraTp[SchemeB], QStringLiteral("CheB"), CheB, {true, true});
    boxRow(FraTp[SchemeC], QStringLiteral("CheC"), CheC, {false, false, true});

    // Below the tallest stack of the three panels (two collapsed, one open).
    constexpr int unitTop = 2940;
    Label6 = named(label(QStringLiteral("开机费计算单位>"), page), QStringLiteral("Label6"));
    // The label runs from 300 to 2100, exactly where the options beside it begin.
    placeTwips(Label6, kMargin, unitTop, 1800, kRowHeight);
    const QString units[] = {QStringLiteral("按纸张令算(全张令)"), QStringLiteral("按千印张算(印刷机过纸开幅印张)"),
                             QStringLiteral("按千色印算(印刷机过纸开幅色印)")};
    for (int i = 0; i < 3; ++i) {
        OptKJF[i] = named(new OptionButton(units[i], page), QStringLiteral("OptKJF"), i);
        // The rows are 360 apart, so the third option starts at 3660 and ends at 3960, above the
        // page's lower edge at 4800. The width left after the label and the right margin is 4800.
        // None of these options is checked here, and neither are the scheme buttons above.
        placeTwips(OptKJF[i], 2100, unitTop + i * 360, kWindowWidth - 2100 - kMargin, kRowHeight);
    }
    return page;
}

QWidget* FrmOptWizard::buildMaterialPage()
{
    auto* page = new QWidget;
    QVBoxLayout* layout = stepLayout(page);
    Labmsg[2] =
        named(label(QStringLiteral("下述材料费列入工价,不再单独计费"), page, true), QStringLiteral("Labmsg"), 2);
    // Number 3 carries on from the three notes of the scheme page, which use 0 to 2 of the same
    // array.
    Label3[3] = named(label(QStringLiteral("勾选的不再单独计算材料费,否则反之"), page), QStringLiteral("Label3"), 3);
    layout->addWidget(Labmsg[2]);
    layout->addWidget(Label3[3]);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(20, 4, 0, 4);
    grid->setVerticalSpacing(10);
    const QString materials[] = {QStringLiteral("覆膜材料"),           QStringLiteral("瓦楞纸"),
                                 QStringLiteral("烫金版和电化铝材料"), QStringLiteral("压凸制版费"),
                                 QStringLiteral("压纹制版费"),         QStringLiteral("浮雕制版费")};
    // Read with the same index as the captions above, so the two lists must be reordered together.
    // That index is also the number in the object name.
    const bool ticked[] = {true, true, false, false, true, true};
    for (int i = 0; i < 6; ++i) {
        Check1[i] = named(checkBox(materials[i], page, ticked[i]), QStringLiteral("Check1"), i);
        // Fills the grid two to a row: box 3 goes to row 1, column 1, and box 4 starts row 2.
        grid->addWidget(Check1[i], i / 2, i % 2);
    }
    layout->addLayout(grid);
    Labmsg[3] = named(paragraph(QStringLiteral("说明:有些工厂的加工工价已经包含了材料费,例如覆膜的工价里含有膜的费用。"
                                               "这样的项目请打勾,报价时只按工价计算,不再另计材料费;不打勾的项目,"
                                               "报价时按原材料价格表另外计算材料费。"),
                                page),
                      QStringLiteral("Labmsg"), 3);
    layout->addWidget(Labmsg[3]);
    layout->addStretch();
    return page;
}

QWidget* FrmOptWizard::buildProcessPage()
{
    auto* page = new QWidget;
    QVBoxLayout* layout = stepLayout(page);
    Labmsg[4] = named(label(QStringLiteral("以下加工项目勾选的按平米计算,不勾选的按开幅计算"), page, true),
                      QStringLiteral("Labmsg"), 4);
    Labmsg[5] = named(paragraph(QStringLiteral("   建议用维持平米算,这样更精确,如按开幅计算,将以印张开幅为依据"), page),
                      QStringLiteral("Labmsg"), 5);
    layout->addWidget(Labmsg[4]);
    layout->addWidget(Labmsg[5]);
    auto* boxes = new QVBoxLayout;
    // The left margin indents the boxes under their heading.
    boxes->setContentsMargins(20, 6, 0, 0);
    boxes->setSpacing(12);
    for (int i = 0; i < 4; ++i) {
        // The caption is the item name and its unit, set by the boxes' handler.
        CheckC[i] = named(checkBox(QString(), page, true), QStringLiteral("CheckC"), i);
        boxes->addWidget(CheckC[i]);
    }
    layout->addLayout(boxes);
    layout->addStretch();
    return page;
}

QWidget* FrmOptWizard::buildProfitPage()
{
    auto* page = new QWidget;
    LabOpt[0] = named(label(QStringLiteral("纸张应另外提取       % 管理费"), page), QStringLiteral("LabOpt"), 0);
    placeTwips(LabOpt[0], kMargin + 120, 330, kContentWidth, kRowHeight);
    // The label must be placed before this call, because the box takes its position from the
    // label's geometry at that moment. Moving the label afterwards would leave the box behind. The
    // same order holds for the other three number boxes of this page.
    txtGLF[PaperFeeText] = named(numberBoxInGap(LabOpt[0], QStringLiteral("0")), QStringLiteral("txtGLF"), 0);

    FraTpD[0] = named(panel(page), QStringLiteral("FraTpD"), 0);
    placeTwips(FraTpD[0], kMargin, 840, kContentWidth, kTaxPanelOpenHeight);
    CheGL[TaxBox] = named(checkBox(QStringLiteral("提取营业税"), FraTpD[0], true), QStringLiteral("CheGL"), 0);
    placeTwips(CheGL[TaxBox], 120, 120, 3000, kRowHeight);
    // Both tax options are children of the tax panel, so they move with it and form a set apart
    // from other buttons.
    OptShui[AddedValue] = named(new OptionButton(QStringLiteral("按剔除原材料后的增值部分提取"), FraTpD[0]),
                                QStringLiteral("OptShui"), 0);
    OptShui[AddedValue]->setChecked(true);
    placeTwips(OptShui[AddedValue], 480, 600, kContentWidth - 600, kRowHeight);
    OptShui[TotalSales] =
        named(new OptionButton(QStringLiteral("按销售总额提取"), FraTpD[0]), QStringLiteral("OptShui"), 1);
    placeTwips(OptShui[TotalSales], 480, 930, kContentWidth - 600, kRowHeight);
    LabOpt[1] = named(label(QStringLiteral("提取比例:       % "), FraTpD[0]), QStringLiteral("LabOpt"), 1);
    placeTwips(LabOpt[1], 480, 1290, kContentWidth - 600, kRowHeight);
    txtGLF[TaxRateText] = named(numberBoxInGap(LabOpt[1], QStringLiteral("15")), QStringLiteral("txtGLF"), 1);

    FraTpD[1] = named(panel(page), QStringLiteral("FraTpD"), 1);
    // The second panel begins where the open tax panel ends, which fits the tax box being ticked
    // from the start. If the first panel changes height, this one has to be moved to stay joined
    // to it.
    placeTwips(FraTpD[1], kMargin, 840 + kTaxPanelOpenHeight, kContentWidth, 1560);
    CheGL[YellowBox] = named(checkBox(QStringLiteral("毛利接近成本或低于成本时给予黄色警示"), FraTpD[1], true),
                             QStringLiteral("CheGL"), 1);
    placeTwips(CheGL[YellowBox], 120, 120, kContentWidth - 240, kRowHeight);
    // The numbers cross over here: LabOpt_3 belongs to the orange box txtGLF_2, and LabOpt_2 below
    // belongs to the green box txtGLF_3. Pairing labels and boxes by equal index would swap the
    // two limits.
    LabOpt[3] = named(label(QStringLiteral("毛利低于或等于总价的      % 时给予橙色警示"), FraTpD[1]),
                      QStringLiteral("LabOpt"), 3);
    placeTwips(LabOpt[3], 480, 600, kContentWidth - 600, kRowHeight);
    txtGLF[OrangeText] = named(numberBoxInGap(LabOpt[3], QStringLiteral("15")), QStringLiteral("txtGLF"), 2);
    LabOpt[2] =
        named(label(QStringLiteral("毛利达到总价的       % 时给予绿色提示"), FraTpD[1]), QStringLiteral("LabOpt"), 2);
    // The second row of the panel ends at 1050 + 300 = 1350, inside the panel height of 1560.
    placeTwips(LabOpt[2], 480, 1050, kContentWidth - 600, kRowHeight);
    txtGLF[GreenText] = named(numberBoxInGap(LabOpt[2], QStringLiteral("50")), QStringLiteral("txtGLF"), 3);
    return page;
}

QWidget* FrmOptWizard::buildPressPage()
{
    auto* page = new QWidget;
    QVBoxLayout* layout = stepLayout(page);
    Label2 = named(label(QStringLiteral("选择一种您默认使用的印刷机型"), page, true), QStringLiteral("Label2"));
    layout->addWidget(Label2);

    // Builds one titled box of options and fills the given array in caption order. The array must
    // have room for every caption, and preselected must be the index of one of them. The options
    // are children of their own box, which keeps the press size and the number of colours as two
    // separate choices.
    const auto group = [page](const QString& name, const QString& title, auto& options, const QString& optionName,
                              std::initializer_list<const char*> captions, int preselected) {
        auto* frame = named(new QGroupBox(title, page), name);
        auto* column = new QVBoxLayout(frame);
        int i = 0;
        for (const char* caption : captions) {
            // The captions arrive as plain char literals, since the list holds const char*, and
            // are decoded as UTF-8 here.
            options[i] = named(new OptionButton(QString::fromUtf8(caption), frame), optionName, i);
            column->addWidget(options[i]);
            ++i;
        }
        // Done after the loop, when every entry of the array points to a button. With 1 the sizes
        // start at "对开机", and with 2 the colours start at "四色机".
        options[preselected]->setChecked(true);
        return frame;
    };
    Frame2 = group(QStringLiteral("Frame2"), QStringLiteral("印刷机开幅"), OptYjKF, QStringLiteral("OptYjKF"),
                   {"全开机", "对开机", "四开机", "八开机"}, 1);
    Frame3 = group(QStringLiteral("Frame3"), QStringLiteral("印刷机色数"), OptYjSs, QStringLiteral("OptYjSs"),
                   {"单色机", "双色机", "四色机", "五色机", "六色机"}, 2);
    auto* frames = new QHBoxLayout;
    frames->setSpacing(20);
    // The boxes hold four and five options. Without the top alignment the layout would stretch the
    // shorter one to the height of the other.
    frames->addWidget(Frame2, 0, Qt::AlignTop);
    frames->addWidget(Frame3, 0, Qt::AlignTop);
    frames->addStretch();
    layout->addLayout(frames);

    // Carries on the numbering of CheGL from the profit page, which uses 0 and 1, so code that
    // goes through this array deals with boxes on two pages.
    CheGL[GluingBox] = named(checkBox(QStringLiteral("默认机器粘盒"), page, true), QStringLiteral("CheGL"), 2);
    CheGL[CuttingBox] = named(checkBox(QStringLiteral("开料不计价"), page, true), QStringLiteral("CheGL"), 3);
    layout->addWidget(CheGL[GluingBox]);
    layout->addWidget(CheGL[CuttingBox]);
    layout->addStretch();
    return page;
}

} // namespace tarvex::rulesWizard
