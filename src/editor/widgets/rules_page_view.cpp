/*
 * Builds the rules page of the price editor and mirrors the state of the editor's rules on it. Two
 * layers share the page: the guide with its lines of text, and over it an opaque panel with the
 * checkboxes, rates and buttons. Each act of the user goes through the m_act callback to a handler
 * of m_editor.rules(), and showControls copies the resulting state to the widgets. The rate boxes
 * lie over runs of blanks in their labels' texts, so RateLabel paints its text with a gap as wide
 * as the box. Whenever such a text changes, its box has to be placed again.
 */
#include "rules_page_view.h"

#include "platform/widgets/widget_building.h"
#include "platform/widgets/window_keys.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace tarvex {

namespace {

// The guide's lines are placed in twips from the tab's left edge, which lies this far
// left of the page.
constexpr int kGuideOffset = 40;
constexpr int kGuideTop = 44;
constexpr int kGuideLineStep = 25;

QGroupBox* makeGroup(QWidget* parent, const char* name, const QString& title, const QRect& geometry)
{
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(QLatin1StringView(name));
    group->setGeometry(geometry);
    return group;
}

} // namespace

// The geometry is set first because buildPanel takes its size from the page. The guide is built
// before the panel, so the panel starts out on top of it.
RulesPageView::RulesPageView(PriceTableEditor& editor, Act act, QWidget* parent)
    : QWidget(parent), m_editor(editor), m_act(std::move(act))
{
    setObjectName(QStringLiteral("RulesPage"));
    setGeometry(32, 160, 690, 362);
    buildGuide();
    buildPanel();
}

// The index is the rule's number in the logic, not a position on the page. It is sent with each
// click and is also the slot through which showControls finds the box. The clicked signal is sent
// for the user's clicks and not for setChecked, so a refresh does not come back as a change of a
// rule.
QCheckBox* RulesPageView::option(QWidget* parent, int index, const QString& caption, const QRect& geometry)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QStringLiteral("CheOption_%1").arg(index));
    box->setGeometry(geometry);
    connect(box, &QCheckBox::clicked, this, [this, index](bool ticked) {
        m_act([this, index, ticked] { m_editor.rules().CheOption_Click(index, ticked); });
    });
    m_options[index] = box;
    return box;
}

// The box is a child of the label's parent, not of the label, because placeOverBlank works out its
// place in the same coordinates as the label's own.
QLineEdit* RulesPageView::percentBox(RateLabel* label, int index)
{
    auto* box = new QLineEdit(label->parentWidget());
    box->setObjectName(QStringLiteral("txtGLF_%1").arg(index));
    box->setAlignment(Qt::AlignCenter);
    box->setTextMargins(0, 0, 0, 0);
    box->setStyleSheet(QStringLiteral("QLineEdit { padding: 0px; }"));
    connect(box, &QLineEdit::textEdited, this, [this, index](const QString& text) {
        m_act([this, index, text] { m_editor.rules().txtGLF_Change(index, text); });
    });
    m_percent[index] = box;
    // Has to follow the margins and the style sheet, since the width is measured from the finished
    // box.
    placeOverBlank(box, label);
    return box;
}

// The width a rate box needs to show the widest rate it takes whole: the text, the frame and
// padding the style keeps around the contents, the box's text margins, and what QLineEdit keeps
// inside them (2 pixels each side and the cursor). Narrower, the box scrolls the text to the
// cursor, and "17.5" reads as "7.5".
int RulesPageView::rateBoxWidth(const QLineEdit& box)
{
    const QFontMetrics metrics(box.font());
    int widest = 0;
    // Which of the two texts is wider depends on the font, so both are measured.
    for (const QString& rate : {QStringLiteral("100"), QStringLiteral("17.25")})
        widest = std::max(widest, metrics.horizontalAdvance(rate));
    QStyleOptionFrame option;
    option.initFrom(&box);
    // The 100 is only a trial width: what counts is how much of it the style takes away. If the
    // contents come back 94 wide, frame and padding cost 6 pixels, and these are added to the
    // text's width.
    option.rect = QRect(0, 0, 100, std::max(box.height(), 1));
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    const QMargins text = box.textMargins();
    constexpr int kLineEditMargin = 2;
    return widest + option.rect.width() - contents.width() + text.left() + text.right() + 2 * kLineEditMargin +
           box.style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, &box);
}

// A percentage box covers the run of blanks inside its label's text, which the label draws as
// wide as the box.
void RulesPageView::placeOverBlank(QLineEdit* box, RateLabel* label)
{
    const RateLabel::Blanks blanks = label->blanks();
    // Without a run of blanks there is nowhere to put the box, and it keeps the place it had.
    if (blanks.start < 0) return;
    const QFontMetrics metrics(label->font());
    const QString text = label->text();
    // The wider of the blanks and the box's need wins. Take a label at x 10 with 80 pixels of text
    // before blanks of 30, and a box that needs 44: the box covers x 90 to 134, and the label
    // paints the rest of its text from 134 on.
    const int width =
        std::max(metrics.horizontalAdvance(text.mid(blanks.start, blanks.end - blanks.start)), rateBoxWidth(*box));
    label->setBlankWidth(width);
    box->setGeometry(label->x() + metrics.horizontalAdvance(text.left(blanks.start)), label->y(), width,
                     label->height());
    // Box and label are siblings, so the box must be brought to the front to be seen and clicked.
    box->raise();
}

RateLabel::RateLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
    : QLabel(text, parent)
{
    setObjectName(QLatin1StringView(name));
    setGeometry(geometry);
}

// Finds the first run of two or more blanks; a single blank between words does not count. The end
// is the position after the last blank: "ab   % c" gives start 2 and end 5. Callers take a
// negative start to mean that there is no run.
RateLabel::Blanks RateLabel::blanks() const
{
    const QString all = text();
    const qsizetype start = all.indexOf(QStringLiteral("  "));
    if (start < 0) return {};
    qsizetype end = start;
    while (end < all.size() && all.at(end) == QLatin1Char(' '))
        ++end;
    return {start, end};
}

// An equal width returns early and saves a repaint. Otherwise the text after the gap has to be
// drawn again in its new place.
void RateLabel::setBlankWidth(int width)
{
    if (width == m_blankWidth) return;
    m_blankWidth = width;
    update();
}

// Falls back to QLabel's own painting when the text has no run of blanks or no width has been set
// for it.
void RateLabel::paintEvent(QPaintEvent* event)
{
    const Blanks run = blanks();
    if (run.start < 0 || m_blankWidth <= 0) {
        QLabel::paintEvent(event);
        return;
    }
    // The text before the blanks and the text after them, the blanks as wide as the box over them.
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString all = text();
    const QString before = all.left(run.start);
    // Has to agree with the sum in placeOverBlank, which uses the same font and the same text
    // before the blanks. If the two differ, the text after the gap slides under the box or away
    // from it.
    const int after = QFontMetrics(font()).horizontalAdvance(before) + m_blankWidth;
    // The two pieces are laid out from the left on one line, so an alignment or word wrap set on
    // the label has no effect on this path.
    const int alignment = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    style()->drawItemText(&painter, area, alignment, palette(), isEnabled(), before, foregroundRole());
    style()->drawItemText(&painter, area.adjusted(after, 0, 0, 0), alignment, palette(), isEnabled(), all.mid(run.end),
                          foregroundRole());
}

void RulesPageView::buildGuide()
{
    m_cmdGuide2 = makeButton(this, "CmdGuide2", QStringLiteral("设置向导"), QRect(300, 130, 110, 32));
    // Of the position given above only the x lasts: showControls moves the button below the last
    // guide line.
    connect(m_cmdGuide2, &QPushButton::clicked, this,
            [this] { m_act([this] { m_editor.rules().CmdGuide2_Click(); }); });
    for (int i = 0; i < 3; ++i) {
        // The three labels start at the same place. Label 0 stays there as the heading, while
        // showControls moves 1 and 2 below the guide lines.
        m_label5[i] = makeLabel(this, "Label5", QString(), QRect(1620 / kTwipsPerPixel - kGuideOffset, 10, 580, 24));
        m_label5[i]->setObjectName(QStringLiteral("Label5_%1").arg(i));
    }
    // Changes a copy of the label's own font, so that family and size stay as they were.
    QFont bold = m_label5[0]->font();
    bold.setBold(true);
    m_label5[0]->setFont(bold);
    m_label5[0]->setStyleSheet(QStringLiteral("color: #000080;"));
}

void RulesPageView::buildPanel()
{
    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("PicGZShowHide"));
    m_panel->setGeometry(0, 0, width(), height());
    // Without a background of its own the panel would let the guide beneath it show through.
    m_panel->setAutoFillBackground(true);

    QGroupBox* included = makeGroup(m_panel, "FraRules_0", QStringLiteral("下述原材料已列入工价合并计算,不再单独计费"),
                                    QRect(0, 0, 343, 80));
    const char* materials[6] = {"腹膜材料", "裱瓦瓦楞纸", "烫金版.电化铝", "压凸制版费", "压纹制版费", "浮雕制版费"};
    // Fills three columns, row by row: i = 4 falls in column 1 of row 1, at x 120 and y 50. The
    // position doubles as the rule's number here, so the order of the captions must not change.
    for (int i = 0; i < 6; ++i)
        option(included, i, QString::fromUtf8(materials[i]), QRect(10 + (i % 3) * 110, 24 + (i / 3) * 26, 110, 24));

    QGroupBox* perArea = makeGroup(m_panel, "FraRules_1", QStringLiteral("下述项目加工费按平米计算,不选则按开幅"),
                                   QRect(347, 0, 343, 80));
    // The rule numbers do not run on (16 follows 8), so each caption carries its own. The loop
    // index gives only the place, in two columns: i = 3 is rule 16, at x 170 and y 50.
    const std::pair<int, const char*> areaItems[4] = {
        {6, "覆膜"}, {7, "压纹.浮雕"}, {8, "上油.磨光"}, {16, "烫金.压凸"}};
    for (int i = 0; i < 4; ++i)
        option(perArea, areaItems[i].first, QString::fromUtf8(areaItems[i].second),
               QRect(10 + (i % 2) * 160, 24 + (i / 2) * 26, 150, 24));

    QGroupBox* printing = makeGroup(m_panel, "FraRules_2", QStringLiteral("印刷费与开机费规则"), QRect(0, 84, 690, 74));
    // The slot in m_rectangles is the number that Picture1_Click receives: 0 for this one, 1 for
    // the one in the tax group.
    m_rectangles[0] = makeLabel(printing, "Picture1_0", QString(), QRect(10, 27, 14, 14));
    m_labySFN = makeLabel(printing, "labySFN", QString(), QRect(32, 22, 560, 24));
    m_label2 = makeLabel(printing, "Label2_0", QString(), QRect(10, 46, 230, 24));
    option(printing, 9, QStringLiteral("PS版和晒版费"), QRect(250, 46, 130, 24));
    option(printing, 10, QStringLiteral("菲林"), QRect(390, 46, 80, 24));
    option(printing, 15, QStringLiteral("印刷费"), QRect(480, 46, 90, 24));

    QGroupBox* tax = makeGroup(m_panel, "FraRules_3", QStringLiteral("税与管理费提取规则"), QRect(0, 162, 690, 52));
    // The run of blanks inside the text keeps the place for the rate box. A new text needs at
    // least two blanks in a row there, or the box is not placed.
    m_labOpt[0] =
        new RateLabel(tax, "LabOpt_0", QStringLiteral("纸张另外提取      % 的管理费"), QRect(10, 22, 230, 24));
    m_rectangles[1] = makeLabel(tax, "Picture1_1", QString(), QRect(262, 27, 14, 14));
    // The only one of the four rate labels whose text showControls replaces later.
    m_labOpt[1] = new RateLabel(tax, "LabOpt_1", RulesPage::kTaxTexts[0], QRect(284, 22, 400, 24));

    QGroupBox* warnings = makeGroup(m_panel, "FraRules_4", QStringLiteral("盈亏警示标记"), QRect(0, 218, 690, 74));
    option(warnings, 12, QStringLiteral("毛利接近成本或低于成本时给予黄色警示"), QRect(10, 22, 330, 24));
    m_labOpt[3] = new RateLabel(warnings, "LabOpt_3", QStringLiteral("毛利低于或等于总价的      % 时给予橙色警示"),
                                QRect(10, 46, 330, 24));
    m_labOpt[2] = new RateLabel(warnings, "LabOpt_2", QStringLiteral("毛利达到总价的       % 时给予绿色提示"),
                                QRect(350, 46, 330, 24));

    option(m_panel, 11, QStringLiteral("默认机器粘盒"), QRect(4, 300, 130, 24));
    option(m_panel, 17, QStringLiteral("开料不计价"), QRect(140, 300, 120, 24));
    m_cmdRef = makeButton(m_panel, "CmdRef", QStringLiteral("刷 新"), QRect(478, 296, 96, 30));
    m_cmdGuide = makeButton(m_panel, "CmdGuide", QStringLiteral("设置向导"), QRect(584, 296, 104, 30));
    QLabel* hint = makeLabel(m_panel, "Label1",
                             QStringLiteral("点击红色矩形可以即时改变印刷方案,点击[设置向导]可进行更详细的设置"),
                             QRect(4, 332, 680, 24));
    hint->setStyleSheet(QStringLiteral("color: #000080;"));

    // Each box over the blanks of its label: box 0 in label 0, 1 in 1, 2 in 3, 3 in 2.
    const int labelOfBox[RulesControls::kPercentCount] = {0, 1, 3, 2};
    // The boxes come last because each takes its parent, font and position from a label that must
    // already exist.
    for (int i = 0; i < RulesControls::kPercentCount; ++i)
        percentBox(m_labOpt[labelOfBox[i]], i);
    for (QLabel* rectangle : m_rectangles) {
        rectangle->setStyleSheet(QStringLiteral("background: rgb(255, 0, 0); border: 1px solid rgb(128, 0, 0);"));
        rectangle->setCursor(Qt::PointingHandCursor);
        // These are plain labels without a clicked signal, so their clicks are made in
        // eventFilter.
        rectangle->installEventFilter(this);
        setLabelButton(*rectangle);
    }
    connect(m_cmdRef, &QPushButton::clicked, this, [this] { m_act([this] { m_editor.rules().CmdRef_Click(); }); });
    connect(m_cmdGuide, &QPushButton::clicked, this, [this] { m_act([this] { m_editor.rules().CmdGuide_Click(); }); });
}

// Turns a press and release on a red rectangle into Picture1_Click with the rectangle's index.
// Other events go on to the base class.
bool RulesPageView::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < 2; ++i) {
        if (watched != m_rectangles[i]) continue;
        // The rectangle takes the press, so that the release comes back to it as a click.
        if (event->type() == QEvent::MouseButtonPress) return true;
        if (event->type() == QEvent::MouseButtonRelease) {
            m_act([this, i] { m_editor.rules().Picture1_Click(i); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RulesPageView::showControls()
{
    // Stops a refresh from starting again inside itself if updating the widgets leads back here.
    if (m_showing) return;
    m_showing = true;
    const EditorControls& editor = m_editor.controls();
    const RulesControls& c = m_editor.rules().controls();
    setVisible(editor.tab == PriceTableEditor::kRulesTab);
    // Hiding the panel is what uncovers the guide, which lies beneath it on the same page.
    m_panel->setVisible(editor.PicGZShowHide);

    // Without the settings row read, no rule is there to be changed.
    const bool loaded = m_editor.rules().rowLoaded();
    for (int i = 0; i < RulesControls::kOptionCount; ++i) {
        // Some rule numbers, such as 13 and 14, have no checkbox on this page.
        if (!m_options[i]) continue;
        m_options[i]->setChecked(c.CheOption[i]);
        m_options[i]->setEnabled(loaded && c.CheOptionEnabled[i]);
    }
    for (QLabel* rectangle : m_rectangles)
        rectangle->setEnabled(loaded);
    m_labySFN->setText(c.labySFN);
    m_label2->setText(c.Label2_0);
    // Another text can put its blanks elsewhere, so the box is placed anew. Skipping equal text
    // spares this work on each refresh.
    if (m_labOpt[1]->text() != c.LabOpt1) {
        m_labOpt[1]->setText(c.LabOpt1);
        placeOverBlank(m_percent[1], m_labOpt[1]);
    }
    for (int i = 0; i < RulesControls::kPercentCount; ++i) {
        // Equal text is not set again, as that would move the cursor to the end while the user
        // types.
        if (m_percent[i]->text() != c.txtGLF[i]) m_percent[i]->setText(c.txtGLF[i]);
        m_percent[i]->setEnabled(loaded);
    }
    m_percent[1]->setVisible(c.txtGLF1Visible);
    m_cmdRef->setEnabled(loaded && c.CmdRefEnabled);

    m_cmdGuide2->setText(c.CmdGuide2Caption);
    m_cmdGuide2->setVisible(c.CmdGuide2Visible);
    // Labels are added when the guide has more lines than ever before and are kept from then on.
    // With fewer lines the loop below hides the surplus, ready for reuse.
    while (m_guideLines.size() < c.labGuang.size()) {
        QLabel* line = makeLabel(this, "labGuang", QString(), QRect());
        line->setObjectName(QStringLiteral("labGuang_%1").arg(m_guideLines.size()));
        // A new child lands on top of its siblings, so a line made after the panel would cover it.
        line->lower();
        m_guideLines.push_back(line);
    }
    for (std::size_t i = 0; i < m_guideLines.size(); ++i) {
        QLabel* line = m_guideLines[i];
        if (i >= c.labGuang.size()) {
            line->hide();
            continue;
        }
        // Turns the line's twips into pixels and shifts them from the tab's edge to the page's.
        // The width then runs from there to the page's right edge, so an indented line is
        // narrower.
        const int left = c.labGuang[i].left / kTwipsPerPixel - kGuideOffset;
        line->setGeometry(left, kGuideTop + static_cast<int>(i) * kGuideLineStep, width() - left, 22);
        line->setText(c.labGuang[i].text);
        line->show();
    }
    // The first free y under the guide lines with 8 pixels of space: 4 lines give 44 + 100 + 8 =
    // 152, and none gives 52. The button and labels 1 and 2 follow it as the guide grows or
    // shrinks.
    const int below = kGuideTop + static_cast<int>(c.labGuang.size()) * kGuideLineStep + 8;
    m_cmdGuide2->move(m_cmdGuide2->x(), below);
    for (int i = 0; i < 3; ++i) {
        m_label5[i]->setText(c.Label5[i]);
        m_label5[i]->setVisible(c.Label5Visible[i]);
    }
    m_label5[1]->move(m_label5[1]->x(), below);
    m_label5[2]->move(m_label5[2]->x(), below + 24);
    // Keeps the panel above the guide's widgets whatever was added to the page in this refresh.
    m_panel->raise();
    m_showing = false;
}

} // namespace tarvex
