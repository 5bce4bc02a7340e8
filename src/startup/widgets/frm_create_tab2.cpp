#include "frm_create_tab2.h"

#include "context/program_context.h"
#include "platform/prompt_service.h"
#include "platform/widgets/widget_building.h"
#include "platform/widgets/window_keys.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>

namespace tarvex {

namespace {

QComboBox* makeCombo(QWidget* parent, const char* name, bool editable, const QRect& geometry)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1StringView(name));
    combo->setEditable(editable);
    combo->setGeometry(geometry);
    return combo;
}

QListWidget* makeList(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1StringView(name));
    list->setGeometry(geometry);
    return list;
}

// Replaces the items only when they changed, so the view keeps its scroll position.
void showItems(QComboBox* combo, const QStringList& items, int current)
{
    const QSignalBlocker block(combo);
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i);
    if (shown != items) {
        combo->clear();
        combo->addItems(items);
    }
    combo->setCurrentIndex(current);
}

void showItems(QListWidget* list, const QStringList& items, int selected)
{
    const QSignalBlocker block(list);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    if (shown != items) {
        list->clear();
        list->addItems(items);
    }
    list->setCurrentRow(selected);
}

} // namespace

FrmCreateTab2::FrmCreateTab2(ProgramContext& context, QWidget* parent)
    : QDialog(parent), m_prompts(context.prompts()), m_logic(context)
{
    setObjectName(QStringLiteral("FrmCreateTab2"));
    setWindowTitle(QStringLiteral("栎价通__创建数据库"));
    setFixedSize(640, 470);

    m_combo1 = makeCombo(this, "Combo1", true, QRect(12, 12, 150, 28));
    m_combo2 = makeCombo(this, "Combo2", true, QRect(170, 12, 200, 28));
    m_cmdCreateMdb = makeButton(this, "CmdCreateMdb", QStringLiteral("创建数据库"), QRect(392, 11, 112, 30));
    QPushButton* del = makeButton(this, "CmdDel", QStringLiteral("删除指定表"), QRect(514, 11, 112, 30));

    m_ssTab1 = new QTabBar(this);
    m_ssTab1->setObjectName(QStringLiteral("SSTab1"));
    m_ssTab1->setExpanding(false);
    m_ssTab1->setGeometry(12, 54, 614, 30);

    m_comTabeType = makeCombo(this, "ComTabeType", false, QRect(12, 94, 150, 28));
    m_comTabe = makeCombo(this, "ComTabe", false, QRect(170, 94, 200, 28));
    makeLabel(this, "Label1", QStringLiteral("表和字段列表"), QRect(12, 130, 200, 22));

    m_left = makeList(this, "List1_0", QRect(12, 156, 262, 250));
    m_right = makeList(this, "List1_1", QRect(364, 156, 262, 250));
    const char* const moves[] = {">>", ">", "<"};
    for (int i = 0; i < 3; ++i) {
        QPushButton* button = makeButton(this, QStringLiteral("CmdMoveFiled_%1").arg(i).toLatin1().constData(),
                                         QString::fromLatin1(moves[i]), QRect(290, 170 + i * 40, 58, 30));
        connect(button, &QPushButton::clicked, this, [this, i] { act([this, i] { m_logic.CmdMoveFiled_Click(i); }); });
    }
    const QString arrows[] = {QStringLiteral("∨"), QStringLiteral("∧")};
    for (int i = 0; i < 2; ++i) {
        QPushButton* button = makeButton(this, QStringLiteral("CmdMove_%1").arg(i).toLatin1().constData(), arrows[i],
                                         QRect(290, 300 + i * 40, 58, 30));
        connect(button, &QPushButton::clicked, this, [this, i] { act([this, i] { m_logic.CmdMove_Click(i); }); });
    }
    m_cmdCreateOk = makeButton(this, "CmdCreateOk", QStringLiteral("创建表>"), QRect(392, 422, 112, 32));
    QPushButton* exit = makeButton(this, "CmdExit", QStringLiteral("关  闭"), QRect(514, 422, 112, 32));

    connect(m_cmdCreateMdb, &QPushButton::clicked, this, [this] { act([this] { m_logic.CmdCreateMdb_Click(); }); });
    connect(del, &QPushButton::clicked, this, [this] { act([this] { m_logic.CmdDel_Click(); }); });
    connect(m_combo2, &QComboBox::editTextChanged, this, [this](const QString& text) {
        runShowingErrors(m_prompts, [this, &text] { m_logic.setCombo2Text(text); });
    });
    connect(m_ssTab1, &QTabBar::tabBarClicked, this,
            [this](int tab) { act([this, tab] { m_logic.SSTab1_Click(tab); }); });
    connect(m_comTabeType, &QComboBox::activated, this,
            [this](int index) { act([this, index] { m_logic.ComTabeType_Click(index); }); });
    connect(m_comTabe, &QComboBox::activated, this,
            [this](int index) { act([this, index] { m_logic.ComTabe_Click(index); }); });
    connect(m_left, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { act([this, row = m_left->row(item)] { m_logic.List1_Click(0, row); }); });
    connect(m_right, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { act([this, row = m_right->row(item)] { m_logic.List1_Click(1, row); }); });
    connect(m_cmdCreateOk, &QPushButton::clicked, this, [this] { act([this] { m_logic.CmdCreateOk_Click(); }); });
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);

    act([this] { m_logic.Form_Load(); });
    // Creating and deleting are never pressed by Enter.
    setDefaultButton(*this);
    setReadingTabOrder(*this);
}

void FrmCreateTab2::act(const std::function<void()>& handler)
{
    runShowingErrors(m_prompts, handler);
    showControls();
}

void FrmCreateTab2::showControls()
{
    const DatabaseCreation::Controls& c = m_logic.controls();
    showItems(m_combo1, c.Combo1, -1);
    {
        const QSignalBlocker block(m_combo1);
        m_combo1->setEditText(c.Combo1Text);
    }
    showItems(m_combo2, c.Combo2, -1);
    if (m_combo2->currentText() != c.Combo2Text) {
        const QSignalBlocker block(m_combo2);
        m_combo2->setEditText(c.Combo2Text);
    }
    m_cmdCreateMdb->setEnabled(c.CmdCreateMdbEnabled);
    {
        const QSignalBlocker block(m_ssTab1);
        while (m_ssTab1->count() > c.SSTab1.size())
            m_ssTab1->removeTab(m_ssTab1->count() - 1);
        for (int i = 0; i < c.SSTab1.size(); ++i) {
            if (i < m_ssTab1->count())
                m_ssTab1->setTabText(i, c.SSTab1[i]);
            else
                m_ssTab1->addTab(c.SSTab1[i]);
        }
        m_ssTab1->setCurrentIndex(c.SSTab1Current);
    }
    showItems(m_comTabeType, c.ComTabeType, c.ComTabeTypeCurrent);
    showItems(m_comTabe, c.ComTabe, c.ComTabeCurrent);
    showItems(m_left, c.List1Left, c.List1LeftSelected);
    showItems(m_right, c.List1Right, c.List1RightSelected);
    m_cmdCreateOk->setEnabled(c.CmdCreateOkEnabled);
}

} // namespace tarvex
