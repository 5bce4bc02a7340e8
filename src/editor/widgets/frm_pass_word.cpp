/*
 * Builds the password window and keeps its widgets in step with the control state held by
 * PasswordLogin. What the user does is passed to a handler of the logic, which changes that state;
 * showControls then copies the state back to the widgets. Most handlers run through act, which
 * refreshes at once, and the logic can also ask for a refresh through its changed callback. The
 * constructor makes the widgets first and runs Form_Load last, and Form_Activate follows when the
 * window is shown. The closing function puts the makers of this window and of the price editor
 * into the program context.
 */
#include "frm_pass_word.h"

#include "editor/widgets/frm_acc_edit.h"
#include "platform/prompt_service.h"
#include "platform/widgets/widget_building.h"
#include "platform/widgets/window_keys.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace tarvex {

namespace {

// The pictures below are drawn in fixed coordinates that fit this square, so another size here
// would crop them or leave a margin, not scale them.
constexpr int kLockSize = 40;
const QColor kLinkBlue(0, 0, 255);
const QColor kLinkHover(192, 0, 0);

// The transparent fill is needed because a new QPixmap starts with undefined content.
QPixmap newPicture()
{
    QPixmap picture(kLockSize, kLockSize);
    picture.fill(Qt::transparent);
    return picture;
}

// Must be painted after the shackle: the body starts at y 18 and so covers the ends of the legs,
// which reach down to y 19.
void drawLockBody(QPainter& p)
{
    QLinearGradient brass(0, 18, 0, 38);
    brass.setColorAt(0, QColor(250, 210, 80));
    brass.setColorAt(1, QColor(190, 140, 20));
    p.setPen(QPen(QColor(120, 80, 0), 1.2));
    p.setBrush(brass);
    p.drawRoundedRect(QRectF(7, 18, 26, 19), 3, 3);
    p.setBrush(QColor(70, 50, 10));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(20, 25), 2.6, 2.6);
    p.drawRect(QRectF(19, 26, 2, 6));
}

// A padlock, its shackle closed or lifted open on one side.
QPixmap padlock(bool open)
{
    QPixmap picture = newPicture();
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(130, 130, 140), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath shackle;
    // An open lock lifts the arch by 6 and cuts the left leg short. Closed, that leg runs from y
    // 19 up to 12 and ends inside the body; open, it runs from 8 up to 6 and hangs free. The right
    // leg goes down to 19 in both cases.
    const qreal lift = open ? 6 : 0;
    shackle.moveTo(12, open ? 14 - lift : 19);
    shackle.lineTo(12, 12 - lift);
    // The arc's box is centred on y 12 - lift, so the arc begins exactly where the left leg ended.
    // The sweep of -180 goes clockwise over the top and ends at x 28, above the right leg.
    shackle.arcTo(QRectF(12, 3 - lift, 16, 18), 180, -180);
    shackle.lineTo(28, 19);
    p.drawPath(shackle);
    drawLockBody(p);
    return picture;
}

QPixmap keyBunch()
{
    QPixmap picture = newPicture();
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 120, 130), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(13, 12), 7, 7); // the ring
    // Draws one key lying along the x axis and turned about the point (15, 16). The save and
    // restore keep the turns apart: without them the second key's 70 degrees would be added to the
    // first key's 35.
    const auto key = [&p](qreal angle, const QColor& colour) {
        p.save();
        p.translate(15, 16);
        p.rotate(angle);
        p.setPen(QPen(colour.darker(150), 1));
        p.setBrush(colour);
        p.drawEllipse(QPointF(5, 0), 4.5, 4.5);
        p.drawRect(QRectF(9, -1.3, 14, 2.6));
        p.drawRect(QRectF(17, 1, 2.5, 4));
        p.drawRect(QRectF(21, 1, 2.5, 3));
        p.restore();
    };
    key(35, QColor(230, 190, 70));
    key(70, QColor(200, 200, 210));
    return picture;
}

QLineEdit* makeSecretBox(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    edit->setEchoMode(QLineEdit::Password);
    // Masked with "*" whatever the desktop's style would draw.
    edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    // No input method: a password is typed key by key, never composed.
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    // This call replaces the whole set of hints, so ImhHiddenText has to be named along with the
    // others.
    edit->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhPreferLatin);
    return edit;
}

} // namespace

// The mark has eight characters whatever the length of the password it stands for. Once the user
// edits a box that shows it, textEdited delivers the mark together with the edit, so the logic has
// to expect these characters in the text.
QString FrmPassWord::storedMark()
{
    return QString(8, QChar(0x2022));
}

// The order matters: showControls uses the widgets without a null check, so they must exist before
// the changed callback is set and before Form_Load runs. The logic is built earlier still, as the
// link captions are read from its controls.
FrmPassWord::FrmPassWord(ProgramContext& context, QWidget* parent)
    : QDialog(parent), m_prompts(context.prompts()), m_logic(context)
{
    setObjectName(QStringLiteral("FrmPassWord"));
    setWindowTitle(QStringLiteral("密码验证"));
    setFixedSize(400, 300);

    m_label1 = makeLabel(this, "Label1_0", QStringLiteral("输入密码:"), QRect(72, 26, 80, 24));
    m_label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_txtPassWord = makeSecretBox(this, QStringLiteral("TxtPassWord"), QRect(156, 24, 150, 26));
    m_labmr = makeLabel(this, "Labmr", QStringLiteral("*"), QRect(310, 26, 60, 24));
    m_labmr->setStyleSheet(QStringLiteral("color: #c00000;"));
    // The index is that of imgLock in the logic's controls: 0 the open lock, 1 the closed one, 2
    // the keys. The two locks share one place, and showControls decides which is seen.
    const QPixmap pictures[3] = {padlock(true), padlock(false), keyBunch()};
    const QPoint places[3] = {{16, 16}, {16, 16}, {24, 40}};
    for (int i = 0; i < 3; ++i) {
        m_imgLock[i] = makeLabel(this, "imgLock", QString(), QRect(places[i], QSize(kLockSize, kLockSize)));
        m_imgLock[i]->setObjectName(QStringLiteral("imgLock_%1").arg(i));
        m_imgLock[i]->setPixmap(pictures[i]);
    }
    m_check1 = new QCheckBox(QStringLiteral("记住密码"), this);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_check1->setGeometry(156, 56, 120, 24);

    m_fraTp = new QFrame(this);
    m_fraTp->setObjectName(QStringLiteral("FraTp"));
    m_fraTp->setGeometry(60, 88, 320, 130);
    m_fraTp->setFrameShape(QFrame::StyledPanel);
    // Without tracking, the frame would get mouse moves only while a button is held, and a link
    // would keep its hover colour after the pointer had left it.
    m_fraTp->setMouseTracking(true);
    m_fraTp->installEventFilter(this);
    m_txtPassWord->installEventFilter(this);
    // Slot 0 is unused, so that the index here is the number the logic knows the box by;
    // m_text1[0] stays null. The rows put box 3, the old password, on top at y 10, above box 1 at
    // 42 and box 2 at 74.
    const char* captions[4] = {nullptr, "新 密 码:", "确认密码:", "原 密 码:"};
    const int rows[4] = {0, 42, 74, 10};
    for (int i = 1; i <= 3; ++i) {
        QLabel* caption = makeLabel(m_fraTp, "Label1", QString::fromUtf8(captions[i]), QRect(10, rows[i] + 2, 80, 24));
        caption->setObjectName(QStringLiteral("Label1_%1").arg(i));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_text1[i] = makeSecretBox(m_fraTp, QStringLiteral("Text1_%1").arg(i), QRect(96, rows[i], 150, 26));
    }
    for (int i = 0; i < 2; ++i) {
        m_labXGPess[i] =
            makeLabel(m_fraTp, "LabXGPess", m_logic.controls().LabXGPess[i], QRect(i == 0 ? 110 : 190, 104, 70, 22));
        m_labXGPess[i]->setObjectName(QStringLiteral("LabXGPess_%1").arg(i));
        m_labXGPess[i]->setCursor(Qt::PointingHandCursor);
        // QLabel has no clicked signal, so eventFilter makes the click out of press and release.
        m_labXGPess[i]->installEventFilter(this);
        setLabelButton(*m_labXGPess[i]);
        setLinkHover(i, false);
    }

    m_labMsg = makeLabel(this, "LabMsg", QString(), QRect(16, 222, 370, 24));
    m_labMsg->setAlignment(Qt::AlignCenter);
    m_labMsg->setStyleSheet(QStringLiteral("color: #000080;"));
    m_cmdOk = makeButton(this, "CmdOk", QStringLiteral("登 陆"), QRect(40, 254, 96, 32));
    m_cmdOk->setEnabled(false);
    m_cmdChangPess = makeButton(this, "CmdChangPess", QStringLiteral("修改密码"), QRect(152, 254, 96, 32));
    m_cmdExit = makeButton(this, "CmdExit", QStringLiteral("退 出"), QRect(264, 254, 96, 32));

    m_logic.changed = [this] { showControls(); };
    // textEdited is sent for the user's typing only. With textChanged, the setText in showBox
    // would come back to the logic as if it had been typed.
    connect(m_txtPassWord, &QLineEdit::textEdited, this,
            [this](const QString& text) { act([this, text] { m_logic.TxtPassWord_Change(text); }); });
    for (int i = 1; i <= 3; ++i)
        connect(m_text1[i], &QLineEdit::textEdited, this, [this, i](const QString& text) {
            // Unlike act, this does not refresh the window itself: the widgets follow when the
            // logic calls changed, or at the next act.
            runShowingErrors(m_prompts, [this, i, &text] { m_logic.Text1_Change(i, text); });
        });
    connect(m_check1, &QCheckBox::clicked, this,
            [this](bool ticked) { runShowingErrors(m_prompts, [this, ticked] { m_logic.Check1_Click(ticked); }); });
    connect(m_cmdOk, &QPushButton::clicked, this, [this] { act([this] { m_logic.CmdOk_Click(); }); });
    connect(m_cmdChangPess, &QPushButton::clicked, this, [this] { act([this] { m_logic.CmdChangPess_Click(); }); });
    connect(m_cmdExit, &QPushButton::clicked, this, [this] { act([this] { m_logic.CmdExit_Click(); }); });

    // Runs once the callbacks are connected. The window is not visible yet, so a focus asked for
    // here would be dropped by showControls.
    act([this] { m_logic.Form_Load(); });
    // Enter logs in, and only that: the boxes of the change-password panel come before the
    // buttons, in the order they stand.
    setDefaultButton(*this, m_cmdOk);
    setReadingTabOrder(*this);
}

// By now the window counts as visible, so showControls can carry out a focus that Form_Activate
// asks for.
void FrmPassWord::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    act([this] { m_logic.Form_Activate(); });
}

bool FrmPassWord::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < 2; ++i) {
        if (watched != m_labXGPess[i]) continue;
        // Leaving a link is not watched here; the colour goes back at the next mouse move over the
        // frame around it.
        if (event->type() == QEvent::Enter) setLinkHover(i, true);
        // The label takes the press, so that the release comes back to it as a click.
        if (event->type() == QEvent::MouseButtonPress) return true;
        if (event->type() == QEvent::MouseButtonRelease) {
            act([this, i] { m_logic.LabXGPess_Click(i); });
            return true;
        }
    }
    // 登 陆 waits for the check of the typed text, and a disabled default button takes no
    // Enter. Enter in the password box runs 登 陆's own step, which checks on the spot: the
    // right password logs in and a wrong one is told, however soon after typing it comes.
    if (watched == m_txtPassWord && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter on the number pad arrives with KeypadModifier, which is masked out so that both
        // Enter keys count. Ctrl+Enter and the like are left to the dialog.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        // While the button is enabled the key passes on, and the default button takes it in the
        // normal way.
        if (enter && plain && !m_logic.controls().FraTp && m_cmdOk->isVisible() && !m_cmdOk->isEnabled()) {
            act([this] { m_logic.CmdOk_Click(); });
            return true;
        }
    }
    if (watched == m_fraTp && event->type() == QEvent::MouseMove) {
        setLinkHover(0, false);
        setLinkHover(1, false);
    }
    return QDialog::eventFilter(watched, event);
}

// For example, index 1 with hover true gives the second link "color: #c00000; text-decoration:
// underline;".
void FrmPassWord::setLinkHover(int index, bool hover)
{
    const QColor colour = hover ? kLinkHover : kLinkBlue;
    m_labXGPess[index]->setStyleSheet(
        QStringLiteral("color: %1; text-decoration: %2;")
            .arg(colour.name(), hover ? QStringLiteral("underline") : QStringLiteral("none")));
}

// The refresh comes after the handler, so the widgets show the state it left behind, and a close
// it asked for is carried out there.
void FrmPassWord::act(const std::function<void()>& handler)
{
    runShowingErrors(m_prompts, handler);
    showControls();
}

void FrmPassWord::showBox(QLineEdit* edit, const SecretBox& box)
{
    const QString shown = box.holdsStored ? storedMark() : box.typed;
    // Setting the text puts the cursor at the end, so equal text is left alone. Otherwise each key
    // typed in the middle of a box would throw the cursor to its end.
    if (edit->text() != shown) edit->setText(shown);
}

void FrmPassWord::showControls()
{
    // A refresh asked for while one is under way is ignored, which stops the changed callback from
    // re-entering this method.
    if (m_showing) return;
    m_showing = true;
    PasswordControls& c = m_logic.controls();
    showBox(m_txtPassWord, c.TxtPassWord);
    for (int i = 1; i <= 3; ++i)
        showBox(m_text1[i], c.Text1[i]);
    m_labmr->setText(c.Labmr);
    // The password settings show their panel alone.
    const bool login = m_logic.loginContext();
    for (QWidget* part :
         {static_cast<QWidget*>(m_label1), static_cast<QWidget*>(m_txtPassWord), static_cast<QWidget*>(m_labmr)})
        part->setVisible(login);
    for (int i = 0; i < 3; ++i)
        m_imgLock[i]->setVisible(login && c.imgLock[i]);
    m_check1->setChecked(c.Check1);
    m_check1->setEnabled(c.Check1Enabled);
    m_check1->setVisible(c.Check1Visible);
    m_cmdOk->setEnabled(c.CmdOkEnabled);
    m_cmdOk->setVisible(c.CmdOkVisible);
    m_cmdChangPess->setEnabled(c.CmdChangPessEnabled);
    m_cmdChangPess->setVisible(c.CmdChangPessVisible);
    m_cmdExit->setEnabled(c.CmdExitEnabled);
    m_labMsg->setText(c.LabMsg);
    m_fraTp->setVisible(c.FraTp);
    for (int i = 0; i < 2; ++i)
        m_labXGPess[i]->setText(c.LabXGPess[i]);
    // Comes after the visible and enabled states are set, because both targets are tested for
    // them. The old-password box counts as visible only when its panel is shown.
    if (isVisible()) {
        if (c.focus == PasswordControls::Focus::CmdOk && m_cmdOk->isVisible() && m_cmdOk->isEnabled())
            m_cmdOk->setFocus();
        else if (c.focus == PasswordControls::Focus::OldPassword && m_text1[3]->isVisible())
            m_text1[3]->setFocus();
    }
    // A focus request serves one refresh and is dropped even if it could not be met; otherwise a
    // later refresh would pull the focus away from where the user is typing.
    c.focus = PasswordControls::Focus::None;
    m_showing = false;
    // Closing waits until m_showing is cleared, so a refresh that closing sets off is not
    // swallowed. The request is reset first, so that such a refresh does not close again.
    if (c.closeRequested) {
        c.closeRequested = false;
        close();
    }
}

void installEditorWindows(ProgramContext& context)
{
    // exec blocks until the window closes, so the window can live on the stack. Its result is not
    // used, and the caller gets nothing back from this call.
    context.showPasswordWindow = [](ProgramContext& c) {
        FrmPassWord window(c);
        window.exec();
    };
    // Each call builds a new editor without a Qt parent, and the caller owns it through the
    // returned pointer.
    context.loadPriceEditor = [](ProgramContext& c) -> std::unique_ptr<PriceEditor> {
        return std::make_unique<FrmAccEdit>(c);
    };
}

} // namespace tarvex
