#include "frm_start.h"

#include "context/program_context.h"
#include "context/widgets/drawn_pictures.h"
#include "frm_create_tab2.h"
#include "frm_opt2.h"
#include "platform/prompt_service.h"
#include "platform/twips.h"
#include "platform/widgets/widget_building.h"
#include "platform/widgets/window_keys.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace tarvex {

namespace {

const QColor kMenuBlue(0, 0, 192);
const QColor kMenuRed(255, 0, 0);

QLabel* makeImage(QWidget* parent, const char* name, const QRect& geometry, const QPixmap& picture)
{
    QLabel* image = makeLabel(parent, name, QString(), geometry);
    image->setPixmap(picture);
    image->setAlignment(Qt::AlignCenter);
    image->setMouseTracking(true);
    return image;
}

} // namespace

FrmStart::FrmStart(ProgramContext& context, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), m_context(context), m_logic(context)
{
    setObjectName(QStringLiteral("FrmStart"));
    setWindowTitle(QStringLiteral("栎价通"));
    setFixedSize(twipsRect(0, 0, 6690, 4215).size());
    setMouseTracking(true);
    m_background = pictures::launcherBackground(size());

    m_labCorp = makeLabel(this, "LabCorp", QString(), twipsRect(150, 2265, 6450, 255));
    m_labCorp->setAlignment(Qt::AlignCenter);
    QFont corp = m_labCorp->font();
    corp.setBold(true);
    m_labCorp->setFont(corp);

    const QRect enter = twipsRect(2985, 2655, 690, 735);
    m_imgPriceOk = makeImage(this, "ImgPriceOk", enter, pictures::enterButton(enter.size()));
    m_imgPriceOk->setToolTip(QStringLiteral("进入"));
    const QRect exit = twipsRect(5385, 3495, 885, 465);
    m_imgExit = makeImage(this, "ImgExit", exit, pictures::exitButton(exit.size()));
    const QRect decoration = twipsRect(375, 1080, 690, 735);
    m_image1 = makeImage(this, "Image1", decoration, pictures::printedSheets(decoration.size()));
    m_image1->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The menu labels keep their place; their height follows the font so no stroke is cut.
    const struct {
        const char* name;
        const char* caption;
        int left, top, width, height;
    } menu[] = {{"LabOrder_0", "创建数据库", 5280, 960, 900, 180}, {"LabOrder_1", "设置", 705, 3660, 435, 240}};
    for (size_t i = 0; i < m_labOrder.size(); ++i) {
        const auto& m = menu[i];
        QLabel* label =
            makeLabel(this, m.name, QString::fromUtf8(m.caption), twipsRect(m.left, m.top, m.width, m.height));
        label->resize(qMax(label->width(), label->sizeHint().width()),
                      qMax(label->height(), label->sizeHint().height()));
        label->setMouseTracking(true);
        label->setCursor(Qt::PointingHandCursor);
        m_labOrder[i] = label;
    }
    for (QLabel* watched : {m_imgPriceOk, m_imgExit, m_labOrder[0], m_labOrder[1]}) {
        watched->installEventFilter(this);
        setLabelButton(*watched);
    }

    act([this] { m_logic.Form_Load(); });
    setReadingTabOrder(*this);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

bool FrmStart::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const bool released = type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton &&
                          static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
    for (int i = 0; i < int(m_labOrder.size()); ++i) {
        if (watched != m_labOrder[size_t(i)]) continue;
        act([&] {
            if (type == QEvent::MouseMove) m_logic.LabOrder_MouseMove(i);
            if (type == QEvent::MouseButtonPress) m_logic.LabOrder_MouseDown(i);
        });
        if (released) act([this, i] { LabOrder_Click(i); });
        return true;
    }
    if (watched == m_imgPriceOk || watched == m_imgExit) {
        const bool enterButton = watched == m_imgPriceOk;
        if (type == QEvent::MouseMove)
            act([&] {
                m_logic.Image_MouseMove(enterButton ? Launcher::ImageButton::Enter : Launcher::ImageButton::Exit);
            });
        else
            showControls();
        if (released) {
            if (enterButton)
                act([this] { enter(); });
            else
                act([this] { m_logic.ImgExit_Click(); });
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FrmStart::mouseMoveEvent(QMouseEvent* event)
{
    act([this] { m_logic.Form_MouseMove(); });
    QWidget::mouseMoveEvent(event);
}

void FrmStart::act(const std::function<void()>& handler)
{
    runShowingErrors(m_context.prompts(), handler);
    showControls();
}

void FrmStart::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, m_background);
    // Once the window is on screen, the library waiting for its check is opened: the user
    // sees the launcher at once, its enter button usable a moment later.
    if (!m_activationQueued) {
        m_activationQueued = true;
        QTimer::singleShot(0, this, [this] { act([this] { m_logic.Form_Activate(); }); });
    }
}

void FrmStart::LabOrder_Click(int index)
{
    if (index == Launcher::CreateDatabase) {
        FrmCreateTab2 window(m_context, this);
        window.exec();
        return;
    }
    FrmOpt2 window(m_context, this);
    window.exec();
    // act() shows the outcome.
    m_logic.CheckStartupState();
}

void FrmStart::enter()
{
    if (!m_logic.controls().ImgPriceOkEnabled) return;
    // The launcher leaves the screen once the main window is made, before that window shows
    // itself and any notice over it; hidden, not closed, so that a window that fails after
    // all brings it back instead of ending the program.
    bool left = false;
    const auto leave = [this, &left] {
        if (left) return;
        left = true;
        hide();
    };
    QWidget* main = m_logic.ImgPriceOk_Click(leave);
    if (!main) {
        if (left) show();
        return;
    }
    leave();
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->show();
    close();
}

void FrmStart::showControls()
{
    const Launcher::Controls& c = m_logic.controls();
    m_labCorp->setText(c.LabCorp);
    m_imgPriceOk->setVisible(c.ImgPriceOkVisible);
    m_imgPriceOk->setEnabled(c.ImgPriceOkEnabled);
    for (size_t i = 0; i < m_labOrder.size(); ++i) {
        const bool on = c.LabOrderHighlighted[i];
        m_labOrder[i]->setStyleSheet(QStringLiteral("color: %1; text-decoration: %2;")
                                         .arg((on ? kMenuRed : kMenuBlue).name(), on ? "underline" : "none"));
    }
    m_imgPriceOk->setFrameStyle(c.ImgPriceOkBorder ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    m_imgExit->setFrameStyle(c.ImgExitBorder ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

} // namespace tarvex
