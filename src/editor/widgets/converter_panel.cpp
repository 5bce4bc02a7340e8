/*
 * Builds the tabs of price converters and keeps their widgets in step with the logic's
 * ConverterControls. A user's edit or choice goes through m_act to a PriceConverters handler, and
 * showControls then copies the resulting state back into the widgets. The handlers hang on
 * textEdited, activated and clicked, which Qt emits for the user's acts and not for setText,
 * setCurrentIndex or setChecked, so a redraw sets off no handler. The lambdas keep references into
 * m_logic, which therefore has to outlive the panel.
 */
#include "converter_panel.h"

#include "platform/widgets/widget_building.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

namespace tarvex {

namespace {

QLineEdit* makeBox(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

// Sets a text only when it differs, so that a box being typed in keeps its cursor.
void showText(QLineEdit* box, const QString& text)
{
    if (box->text() != text) box->setText(text);
}

// Shared by buildPaperTab, which stacks the option buttons with them, and showControls, which
// moves the price frame to the chosen row; a change here moves both together.
constexpr int kOptionTop = 4;
constexpr int kOptionHeight = 24;

} // namespace

ConverterPanel::ConverterPanel(PriceTableEditor& logic, Act act, QWidget* parent)
    : QTabWidget(parent), m_logic(logic), m_act(std::move(act))
{
    setObjectName(QStringLiteral("SSTab2"));
    const char* const captions[3] = {"纸张价格换算", "膜单位换算", "电化铝换算"};
    for (int tab = 0; tab < 3; ++tab) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("SSTab2_%1").arg(tab));
        addTab(page, QString::fromUtf8(captions[tab]));
    }
    // The pages are fetched by index, so this relies on the order in which addTab was called
    // above.
    buildPaperTab(widget(0));
    buildRollTab(widget(1));
}

void ConverterPanel::buildPaperTab(QWidget* page)
{
    PriceConverters& logic = m_logic.converters();
    m_comEdit = new QComboBox(page);
    m_comEdit->setObjectName(QStringLiteral("ComEdit"));
    m_comEdit->setGeometry(8, 8, 100, 26);
    connect(m_comEdit, &QComboBox::activated, this,
            [this, &logic](int index) { m_act([&logic, index] { logic.ComEdit_Click(index); }); });

    makeLabel(page, "Label10_0", QStringLiteral("克数"), QRect(116, 10, 34, 22));
    m_text1[0] = makeBox(page, QStringLiteral("Text1_0"), QRect(150, 8, 50, 26));
    makeLabel(page, "Label10_4", QStringLiteral("吨张"), QRect(208, 10, 34, 22));
    m_text1[1] = makeBox(page, QStringLiteral("Text1_1"), QRect(242, 8, 60, 26));
    // A result box: it has no handler and takes its text from showControls.
    m_text1[1]->setReadOnly(true);
    connect(m_text1[0], &QLineEdit::textEdited, this,
            [this, &logic](const QString& text) { m_act([&logic, text] { logic.Text1_Change(0, text); }); });

    makeLabel(page, "Label10_1", QStringLiteral("我知道--"), QRect(312, 10, 60, 22));
    for (int i = 0; i < 3; ++i) {
        m_option1[i] = new QRadioButton(page);
        m_option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // In an auto-exclusive group Qt refuses to uncheck the checked button, so showControls
        // could not apply the three states one by one. With exclusivity off, a click on a checked
        // button toggles it, and the redraw after the act puts the logic's choice back.
        m_option1[i]->setAutoExclusive(false);
        m_option1[i]->setGeometry(372, kOptionTop + kOptionHeight * i, 76, kOptionHeight);
        connect(m_option1[i], &QRadioButton::clicked, this,
                [this, &logic, i] { m_act([&logic, i] { logic.selectOption(i); }); });
    }

    m_fraMove = new QFrame(page);
    m_fraMove->setObjectName(QStringLiteral("FraMove"));
    m_fraMove->setGeometry(452, kOptionTop, 250, kOptionHeight + 4);
    m_txtJE[0] = makeBox(m_fraMove, QStringLiteral("TxtJE_0"), QRect(0, 1, 60, 24));
    m_txtJE[1] = makeBox(m_fraMove, QStringLiteral("TxtJE_1"), QRect(110, 1, 48, 24));
    m_txtJE[2] = makeBox(m_fraMove, QStringLiteral("TxtJE_2"), QRect(202, 1, 48, 24));
    m_labJE[0] = makeLabel(m_fraMove, "LabJE_0", QString(), QRect(64, 2, 46, 22));
    m_labJE[1] = makeLabel(m_fraMove, "LabJE_1", QString(), QRect(160, 2, 42, 22));
    for (QLabel* label : m_labJE)
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int i = 1; i < 3; ++i)
        m_txtJE[i]->setReadOnly(true);
    connect(m_txtJE[0], &QLineEdit::textEdited, this,
            [this, &logic](const QString& text) { m_act([&logic, text] { logic.TxtJE_Change(0, text); }); });
}

void ConverterPanel::buildRollTab(QWidget* page)
{
    PriceConverters& logic = m_logic.converters();
    for (int i = 0; i < 4; ++i) {
        // Position and width are provisional; layOutRollRow sets them once the caption is known.
        m_labM[i] = makeLabel(page, "LabM", QString(), QRect(0, 12, 60, 22));
        m_labM[i]->setObjectName(QStringLiteral("LabM_%1").arg(i));
        m_txtInputM[i] = makeBox(page, QStringLiteral("TxtInputM_%1").arg(i), QRect(0, 10, 64, 26));
        // The fourth box shows the result, so it is read-only and the loop goes on before a
        // handler is connected.
        if (i == 3) {
            m_txtInputM[i]->setReadOnly(true);
            continue;
        }
        connect(m_txtInputM[i], &QLineEdit::textEdited, this, [this, &logic, i](const QString& text) {
            // The current table is read when the act runs, not when the panel is built, so the
            // edit is worked out for the table chosen at that moment.
            m_act([this, &logic, i, text] { logic.TxtInputM_Change(i, text, m_logic.CurrentTable()); });
        });
    }
}

void ConverterPanel::layOutRollRow()
{
    // The captions change with the table, so the row is laid out from their widths.
    int left = 8;
    // Each caption is followed by a gap of 4 and its box, then a gap of 14. With a first caption
    // 60 wide, the label stands at 8, the box of 64 at 72 and the next label at 150.
    for (int i = 0; i < 4; ++i) {
        const int width = m_labM[i]->sizeHint().width();
        m_labM[i]->setGeometry(left, 12, width, 22);
        left += width + 4;
        m_txtInputM[i]->move(left, 10);
        left += m_txtInputM[i]->width() + 14;
    }
}

void ConverterPanel::showControls()
{
    const ConverterControls& c = m_logic.converters().controls();
    for (int tab = 0; tab < 3; ++tab)
        setTabEnabled(tab, c.tabEnabled[tab]);
    // Set after the enabling, because Qt moves to another tab when the current one is disabled;
    // the logic's choice has the last word.
    setCurrentIndex(c.tab);

    QStringList shown;
    for (int i = 0; i < m_comEdit->count(); ++i)
        shown << m_comEdit->itemText(i);
    if (shown != c.ComEdit) {
        m_comEdit->clear();
        m_comEdit->addItems(c.ComEdit);
    }
    // Needed even for an unchanged list, and after a refill in particular, since addItems on an
    // emptied box selects the first entry by itself.
    m_comEdit->setCurrentIndex(c.ComEditIndex);
    for (int i = 0; i < 2; ++i)
        showText(m_text1[i], c.Text1[i]);
    // Row 0 stands when no option is checked, and the last checked one wins. The frame's top
    // follows from it: row 2 gives 4 + 48 - 4 + 2 = 50, where 24 / 5 is cut to 4, and row 0 gives
    // 2.
    int chosen = 0;
    for (int i = 0; i < 3; ++i) {
        m_option1[i]->setText(c.Option1[i].caption);
        m_option1[i]->setChecked(c.Option1[i].checked);
        m_option1[i]->setEnabled(c.Option1[i].enabled);
        if (c.Option1[i].checked) chosen = i;
    }
    // The prices stand level with the kind they start from.
    m_fraMove->move(m_fraMove->x(), kOptionTop + kOptionHeight * chosen - kOptionHeight / 5 + 2);
    m_fraMove->setVisible(c.FraMove);
    for (int i = 0; i < 2; ++i)
        m_labJE[i]->setText(c.LabJE[i]);
    for (int i = 0; i < 3; ++i)
        showText(m_txtJE[i], c.TxtJE[i]);

    for (int i = 0; i < 4; ++i) {
        m_labM[i]->setText(c.LabM[i]);
        showText(m_txtInputM[i], c.TxtInputM[i]);
    }
    // Must follow the caption texts above, as the widths come from their size hints.
    layOutRollRow();
}

} // namespace tarvex
