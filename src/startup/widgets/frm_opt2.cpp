#include "frm_opt2.h"

#include "context/program_context.h"
#include "platform/prompt_service.h"
#include "platform/widgets/widget_building.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvex {

namespace {

QLineEdit* makeBox(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1StringView(name));
    box->setGeometry(geometry);
    return box;
}

} // namespace

FrmOpt2::FrmOpt2(ProgramContext& context, QWidget* parent)
    : UnloadingDialog(parent), m_prompts(context.prompts()), m_logic(context)
{
    setObjectName(QStringLiteral("FrmOpt2"));
    setWindowTitle(QStringLiteral("基本设置"));
    setFixedSize(470, 330);

    makeLabel(this, "Label1_0", QStringLiteral("您的公司名称"), QRect(20, 22, 110, 22));
    m_txtCorp = makeBox(this, "txtCorp", QRect(130, 20, 320, 26));
    makeLabel(this, "Label1_1", QStringLiteral("定价标准库保存位置:"), QRect(20, 58, 200, 22));
    m_txtAccMdb = makeBox(this, "txtAccMdb", QRect(20, 82, 350, 26));
    QPushButton* browse = makeButton(this, "CmdImEx1", QStringLiteral("浏览"), QRect(376, 81, 74, 28));
    m_labPathCopy = makeLabel(this, "LabPathCopy", QString(), QRect(20, 116, 430, 22));
    m_labPathCopy->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_cmdSave2 = makeButton(this, "CmdSave2", QStringLiteral("保  存"), QRect(20, 146, 78, 30));
    QPushButton* backup = makeButton(this, "CmdCopyMdb", QStringLiteral("备  份"), QRect(106, 146, 78, 30));
    m_cmdImEx = makeButton(this, "CmdImEx", QStringLiteral("导  入"), QRect(192, 146, 78, 30));
    m_cmdPess = makeButton(this, "CmdPess", QStringLiteral("密码设置"), QRect(278, 146, 86, 30));
    QPushButton* exit = makeButton(this, "CmdExit", QStringLiteral("退 出"), QRect(372, 146, 78, 30));

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(20, 188, 430, 4);

    const char* const help[] = {"浏览说明", "备份说明", "导入说明"};
    for (int i = 0; i < 3; ++i) {
        QLabel* item = makeLabel(this, QStringLiteral("labShuoming_%1").arg(i).toLatin1().constData(),
                                 QString::fromUtf8(help[i]), QRect(20 + i * 90, 198, 80, 22));
        item->setMouseTracking(true);
        item->installEventFilter(this);
        m_labShuoming[size_t(i)] = item;
    }
    m_label3 = makeLabel(this, "Label3_1", QString(), QRect(20, 224, 430, 92));
    m_label3->setWordWrap(true);
    m_label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label3->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_label3->setMargin(4);

    connect(m_txtCorp, &QLineEdit::textEdited, this,
            [this](const QString& text) { act([this, text] { m_logic.txtCorp_Change(text); }); });
    connect(m_txtAccMdb, &QLineEdit::textEdited, this,
            [this](const QString& text) { act([this, text] { m_logic.txtAccMdb_Change(text); }); });
    connect(browse, &QPushButton::clicked, this, [this] { act([this] { m_logic.CmdImEx1_Click(); }); });
    connect(m_cmdSave2, &QPushButton::clicked, this, [this] { act([this] { m_logic.CmdSave2_Click(); }); });
    connect(backup, &QPushButton::clicked, this, [this] { act([this] { m_logic.CmdCopyMdb_Click(); }); });
    connect(m_cmdImEx, &QPushButton::clicked, this, [this] { act([this] { m_logic.CmdImEx_Click(); }); });
    connect(m_cmdPess, &QPushButton::clicked, this, [this] { act([this] { m_logic.CmdPess_Click(); }); });
    connect(exit, &QPushButton::clicked, this, [this] { act([this] { m_logic.CmdExit_Click(); }); });

    act([this] { m_logic.Form_Load(); });
    // Every button of the window stores, copies or opens another window: Enter presses none.
    setDefaultButton(*this);
    setReadingTabOrder(*this);
}

bool FrmOpt2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        for (size_t i = 0; i < m_labShuoming.size(); ++i)
            if (watched == m_labShuoming[i]) act([this, i] { m_logic.labShuoming_MouseMove(int(i)); });
    }
    return UnloadingDialog::eventFilter(watched, event);
}

bool FrmOpt2::queryClose()
{
    if (!m_logic.closeRequested()) {
        runShowingErrors(m_prompts, [this] { m_logic.CmdExit_Click(); });
        showControls();
    }
    return m_logic.closeRequested();
}

void FrmOpt2::act(const std::function<void()>& handler)
{
    runShowingErrors(m_prompts, handler);
    showControls();
    if (m_logic.closeRequested()) accept();
}

void FrmOpt2::showControls()
{
    const BasicSettings::Controls& c = m_logic.controls();
    if (m_txtCorp->text() != c.txtCorp) m_txtCorp->setText(c.txtCorp);
    if (m_txtAccMdb->text() != c.txtAccMdb) m_txtAccMdb->setText(c.txtAccMdb);
    m_cmdSave2->setEnabled(c.CmdSave2Enabled);
    m_cmdImEx->setEnabled(c.CmdImExEnabled);
    m_cmdPess->setEnabled(c.CmdPessEnabled);
    m_labPathCopy->setText(c.LabPathCopy);
    m_label3->setText(c.Label3);
    for (size_t i = 0; i < m_labShuoming.size(); ++i)
        m_labShuoming[i]->setStyleSheet(int(i) == c.highlightedHelpItem
                                            ? QStringLiteral("color: rgb(192, 0, 0);")
                                            : QStringLiteral("color: palette(button-text);"));
}

} // namespace tarvex
