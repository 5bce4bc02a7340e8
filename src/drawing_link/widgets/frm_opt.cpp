/*
 * Builds the window's widgets in code and keeps them a plain picture of the logic object's control
 * states. A user action goes through act, which runs the matching handler, copies the resulting
 * states into the widgets, and then serves a pending focus request and the wish to close. The
 * signals connected here are not sent when code calls setText or setChecked, so this copying does
 * not start another handler. The version buttons are the one variable part: their number follows
 * the OptVer list, and a button's position there is also its id in the group.
 */
#include "frm_opt.h"

#include "drawing_link/corel_link_settings.h"
#include "platform/prompt_service.h"
#include "platform/twips.h"
#include "platform/widgets/widget_building.h"
#include "platform/widgets/window_keys.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tarvex {

FrmOpt::FrmOpt(CorelLinkSettings& logic, QWidget* parent) : QDialog(parent), m_logic(logic)
{
    setObjectName(QStringLiteral("FrmOpt"));
    setWindowTitle(QStringLiteral("CorelDRAW 链接设置"));
    setFixedSize(twipsRect(0, 0, 7110, 5235).size());

    m_label3 = new QLabel(this);
    m_label3->setObjectName(QStringLiteral("Label3_0"));
    m_label3->setGeometry(twipsRect(1185, 915, 4800, 720));
    m_label3->setWordWrap(true);
    m_label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_label2 = new QLabel(QStringLiteral("注意:为了获得最快的启动速度,请尽量选择 CorelDRAW 12 "), this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->move(twipsPoint(585, 2340));
    m_label2->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    // The label is given only a position, so its size has to follow from the text and the style
    // set before.
    m_label2->adjustSize();
    m_label2->hide();

    m_frame1 = new QGroupBox(this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->setGeometry(twipsRect(330, 2760, 6480, 1440));

    m_picture1 = new QWidget(m_frame1);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setGeometry(twipsRect(180, 375, 6060, 915));

    m_versionGroup = new QButtonGroup(this);
    // Qt has already checked the button when this signal arrives, so only the logic's
    // selectedButton, which still names the old choice, can tell a change.
    connect(m_versionGroup, &QButtonGroup::idClicked, this, [this](int index) {
        // Clicking the button that is already selected changes nothing.
        if (index != m_logic.controls().selectedButton) act([this, index] { m_logic.OptVer_Click(index); });
    });

    m_txtPath = new QLineEdit(m_picture1);
    m_txtPath->setObjectName(QStringLiteral("txtPath"));
    m_txtPath->setGeometry(twipsRect(75, 420, 5115, 345));
    connect(m_txtPath, &QLineEdit::textEdited, this,
            [this](const QString& text) { act([this, text] { m_logic.setPathText(text); }); });

    m_cmdFind = makeButton(m_picture1, "CmdFind", QStringLiteral("浏览"), twipsRect(5265, 390, 720, 375));
    m_cmdHelp = makeButton(this, "CmdHelp", QStringLiteral("帮 助"), twipsRect(405, 4410, 855, 405));
    m_cmdTest = makeButton(this, "CmdTest", QStringLiteral("运行测试"), twipsRect(1335, 4410, 1215, 405));
    m_cmdSaveExit = makeButton(this, "CmdSaveExit", QStringLiteral("保 存"), twipsRect(3915, 4410, 1215, 405));
    m_cmdExit = makeButton(this, "CmdExit", QStringLiteral("退 出"), twipsRect(5370, 4410, 1215, 405));
    connect(m_cmdFind, &QPushButton::clicked, this, [this] { act([this] { m_logic.CmdFind_Click(); }); });
    connect(m_cmdHelp, &QPushButton::clicked, this, [this] { act([this] { m_logic.CmdHelp_Click(); }); });
    connect(m_cmdTest, &QPushButton::clicked, this, [this] { act([this] { m_logic.CmdTest_Click(); }); });
    connect(m_cmdSaveExit, &QPushButton::clicked, this, [this] { act([this] { m_logic.CmdSaveExit_Click(); }); });
    connect(m_cmdExit, &QPushButton::clicked, this, [this] { act([this] { m_logic.CmdExit_Click(); }); });

    // The refresh after the handler touches the widgets made above, so the first handler can run
    // only once they exist. It also creates the version buttons, which must be there before the
    // tab order is set.
    act([this] { m_logic.Form_Load(); });
    // "保 存" stores and "运行测试" starts the drawing program: Enter presses no button.
    setDefaultButton(*this);
    setReadingTabOrder(*this);
}

void FrmOpt::act(const std::function<void()>& handler)
{
    runShowingErrors(m_logic.prompts(), handler);
    // Runs after a failed handler too, so the window shows whatever state the handler left behind.
    showControls();
    if (m_logic.takeFocusRequest()) {
        m_txtPath->setFocus();
        m_txtPath->selectAll();
    }
    if (m_logic.closeRequested()) accept();
}

void FrmOpt::showControls()
{
    const CorelLinkSettings::Controls& c = m_logic.controls();
    m_label3->setText(c.Label3);
    m_label2->setVisible(c.Label2Visible);
    m_frame1->setTitle(c.Frame1);
    // While the user types, the box already holds this text; setting it again would throw the
    // cursor to the end.
    if (m_txtPath->text() != c.txtPath) m_txtPath->setText(c.txtPath);
    m_cmdFind->setEnabled(c.CmdFindEnabled);
    m_cmdTest->setVisible(c.CmdTestVisible);
    m_cmdTest->setEnabled(c.CmdTestEnabled);
    m_cmdSaveExit->setEnabled(c.CmdSaveExitEnabled);
    showVersionButtons();
}

void FrmOpt::showVersionButtons()
{
    const auto& buttons = m_logic.controls().OptVer;
    // Surplus buttons go from the end, so the ids of those that remain still equal their
    // positions.
    while (m_optVer.size() > buttons.size()) {
        delete m_optVer.back(); // leaves the button group as it goes
        m_optVer.pop_back();
    }
    const bool made = m_optVer.size() < buttons.size();
    while (m_optVer.size() < buttons.size()) {
        const int index = static_cast<int>(m_optVer.size());
        auto* button = new QRadioButton(m_picture1);
        button->setObjectName(QStringLiteral("OptVer_%1").arg(index));
        m_versionGroup->addButton(button, index);
        m_optVer.push_back(button);
    }
    // No checked button is a state an exclusive group cannot reach by itself.
    m_versionGroup->setExclusive(false);
    for (size_t i = 0; i < buttons.size(); ++i) {
        QRadioButton* button = m_optVer[i];
        button->setText(buttons[i].caption);
        button->setGeometry(twipsRect(buttons[i].left, CorelLinkSettings::kVersionButtonTop, buttons[i].width,
                                      CorelLinkSettings::kVersionButtonHeight));
        button->setVisible(buttons[i].visible);
        // With exclusivity off, each button takes its state on its own; a selectedButton of -1
        // matches no index and clears them all.
        button->setChecked(static_cast<int>(i) == m_logic.controls().selectedButton);
    }
    m_versionGroup->setExclusive(true);
    // New buttons stand at the end of Qt's focus chain, behind the command buttons, until the
    // order is set again.
    if (made) setReadingTabOrder(*this);
}

} // namespace tarvex
