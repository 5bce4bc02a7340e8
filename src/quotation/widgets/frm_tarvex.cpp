/*
 * Builds the main quotation window and joins its parts: the logic comes first, then the job inputs
 * and the view that shows the logic's form with widgets, and last the load handler runs.
 * Afterwards the logic, which was handed this window at construction, works through it, while key,
 * timer and close events go the other way into the logic's handlers. The book window is loaded on
 * demand, and whether it is kept hangs on a flag shared through the context's startup state. The
 * view is deleted by hand in the destructor, so methods that can run without it test the pointer.
 */
#include "frm_tarvex.h"

#include "context/program_context.h"
#include "context/widgets/menu_popups.h"
#include "drawing_link/widgets/frm_opt.h"
#include "form_view.h"
#include "platform/prompt_service.h"
#include "platform/twips.h"
#include "platform/widgets/window_keys.h"
#include "quotation/cost_panels.h"
#include "quotation/job_input_panel.h"
#include "quotation/quotation_controller.h"
#include "startup/widgets/frm_about.h"
#include "startup/widgets/frm_mod_help.h"
#include "startup/widgets/frm_only_sy2.h"
#include "toolbar_pictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QShortcut>
#include <QTimer>

#include <utility>

namespace tarvex {

FrmTarvex::FrmTarvex(ProgramContext& context, PopupService* popups, std::function<void()> showing, QWidget* parent)
    : QMainWindow(parent), m_context(context), m_showing(std::move(showing))
{
    setObjectName(QStringLiteral("frmTarvex"));
    // The layout is reckoned for a face twelve pixels high whose Latin letters are half as
    // wide as a Chinese character.
    QFont face(QStringLiteral("WenQuanYi Zen Hei Mono"));
    // Pixels, not points, keep the text in proportion to the controls, which stand at 15 twips to
    // a pixel: one 1500 twips wide is 100 pixels and holds 8 Chinese characters (96 pixels) or 16
    // Latin letters.
    face.setPixelSize(12);
    setFont(face);

    // These callbacks read m_view only when they are called, since the view is created further
    // down; no popup may be asked for before that.
    if (popups == nullptr)
        m_ownPopups = std::make_unique<MenuPopups>(
            [this](const FormControl& menu) { return m_view->menu(menu); },
            [this](const FormControl& item) { return m_view->action(item); },
            [this](QPoint twips) { return centralWidget()->mapToGlobal(twipsPoint(twips.x(), twips.y())); });
    m_logic = std::make_unique<QuotationController>(context, *this, popups != nullptr ? *popups : *m_ownPopups);
    m_jobInputs = std::make_unique<JobInputPanel>(*m_logic);
    m_logic->useJobInputs(*m_jobInputs);
    m_view = new FormView(*m_logic, *this);
    m_view->build();
    // Set only after build, so the logic is handed a view whose widgets exist. dressWidgets needs
    // them too, as it uses each widget it looks up without a null test.
    m_logic->setView(m_view);
    dressWidgets();
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { m_logic->raise(m_logic->form().menuHelp, UserEvent::Click); });
    // The gross-profit margin blinks every half second while its logic asks for it.
    auto* blink = new QTimer(this);
    blink->setObjectName(QStringLiteral("Timer3"));
    blink->setInterval(500);
    QuotationTotals& totals = m_logic->costPanels().totals();
    connect(blink, &QTimer::timeout, this, [this, &totals] { m_logic->guarded([&] { totals.Timer3_Timer(); }); });
    totals.setBlinkListener([blink](bool on) { on ? blink->start() : blink->stop(); });
    // The size is taken once, from the built widgets, and then frozen; what the load handler
    // changes below no longer resizes the window.
    adjustSize();
    setFixedSize(size());

    // Runs after the view and the blink listener are in place, so what loading changes or asks for
    // finds its receiver.
    m_logic->shell().Form_Load();
    // No button is pressed by Enter but the one that has the focus.
    setDefaultButton(*this);
    setReadingTabOrder(*this);
}

FrmTarvex::~FrmTarvex()
{
    // The widgets go with the window after the logic: neither may reach the other then.
    m_logic->setView(nullptr);
    // The pointer is cleared before the deletion starts, so a focus change during it finds null in
    // focusedBox and focusNextPrevChild.
    delete std::exchange(m_view, nullptr);
}

void FrmTarvex::dressWidgets()
{
    TarvexForm& f = m_logic->form();
    const struct {
        NamedControls<ImagePair>& pair;
        pictures::ToolbarButton picture;
    } buttons[] = {{f.ImgBox, pictures::ToolbarButton::Packaging},
                   {f.ImgBook, pictures::ToolbarButton::Book},
                   {f.ImgPB, pictures::ToolbarButton::Imposition},
                   {f.ImgAcc, pictures::ToolbarButton::PricingLibrary}};
    for (const auto& b : buttons)
        for (ImagePair element : {ImagePair::Resting, ImagePair::Clickable}) {
            auto* image = static_cast<QLabel*>(m_view->widget(b.pair[element]));
            // The picture is made for the label's size at this moment, so the labels must already
            // have been placed.
            image->setPixmap(pictures::toolbarButton(b.picture, element == ImagePair::Clickable, image->size()));
            if (element == ImagePair::Clickable) image->setCursor(Qt::PointingHandCursor);
        }

    auto* done = static_cast<QLabel*>(m_view->widget(f.LabInputOK));
    QFont doneFace = done->font();
    doneFace.setPixelSize(20);
    doneFace.setBold(true);
    done->setFont(doneFace);
    done->setAlignment(Qt::AlignCenter);
    done->setCursor(Qt::PointingHandCursor);

    for (FormControl* big : {&f.labLadPrice, &f.LabmLl[ProfitLabel::Margin]}) {
        QWidget* label = m_view->widget(*big);
        QFont bigFace(QStringLiteral("Arial Black"));
        bigFace.setPixelSize(30);
        bigFace.setBold(true);
        label->setFont(bigFace);
    }
    // A category sum ends at the reference-price buttons, however long it grows.
    for (int i = 0; i < f.LabStyleSum.size(); ++i)
        static_cast<QLabel*>(m_view->widget(f.LabStyleSum.at(i)))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (FormControl* wrapped : {&f.Label11, &f.Label9, &f.LabSm[ModeHelpLine::Text]})
        static_cast<QLabel*>(m_view->widget(*wrapped))->setWordWrap(true);
    // A label centres its text vertically by default; wrapped text has to start at the top edge
    // instead.
    static_cast<QLabel*>(m_view->widget(f.Label11))->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    static_cast<QLabel*>(m_view->widget(f.Label9))->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void FrmTarvex::showSelf()
{
    // The callback is emptied before it is called, so it runs once only, even if it leads back
    // here.
    if (m_showing) std::exchange(m_showing, nullptr)();
    show();
}

void FrmTarvex::showFirstUseNotice()
{
    // exec returns only when the dialog is closed, so the caller waits and the dialog can live on
    // the stack.
    FrmOnlySy2 notice(m_context, this);
    notice.exec();
}

void FrmTarvex::showModeHelp()
{
    FrmModHelp window(m_context.prompts(), this);
    window.exec();
}

void FrmTarvex::showCorelLinkSettings(CorelLinkSettings& settings)
{
    FrmOpt window(settings, this);
    window.exec();
}

void FrmTarvex::showAbout(const QString& titleLine)
{
    FrmAbout window(m_context.services, m_context.installation.homePageAddress(), titleLine, this);
    window.exec();
}

void FrmTarvex::setTopMost(bool topMost)
{
    // Changing the window flags hides a shown window; show it again in place.
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
    if (shown) show();
}

void FrmTarvex::hideSelf()
{
    hide();
}

void FrmTarvex::loadBookWindow()
{
    if (m_bookWindow || !m_context.loadBookWindow) return;
    // If the loader throws, the assignment is never reached and the pointer stays empty, which is
    // why showBookWindow tests it again.
    m_logic->guarded([this] { m_bookWindow = m_context.loadBookWindow(m_context); });
}

bool FrmTarvex::bookWindowLoaded() const
{
    return m_bookWindow != nullptr;
}

void FrmTarvex::showBookWindow()
{
    loadBookWindow();
    if (!m_bookWindow) {
        // A loader that failed has told why.
        if (!m_context.loadBookWindow)
            m_context.prompts().show({.title = kNoticeTitle,
                                      .text = QStringLiteral("书版计算窗口未能打开,本次不能计算书版    "),
                                      .icon = PromptIcon::Exclamation});
        return;
    }
    // If the flag is still set afterwards, the window is kept and the next call shows the same
    // one.
    m_bookWindow->showModal();
    // Its close box unloads it: the window is dropped once it has said so.
    if (!m_context.startup.BookFormLoaded) m_bookWindow.reset();
}

FormControl* FrmTarvex::focusedBox()
{
    // The focus is application-wide: with none, or on a widget that shows no control, the result
    // is null.
    return m_view != nullptr ? m_view->controlOf(QApplication::focusWidget()) : nullptr;
}

void FrmTarvex::unloadBookWindow()
{
    // A calculation under way that the user keeps leaves the window loaded.
    if (!m_bookWindow || !m_bookWindow->queryUnload()) return;
    m_bookWindow.reset();
    m_context.startup.BookFormLoaded = false;
}

bool FrmTarvex::focusNextPrevChild(bool next)
{
    // When the view has moved the focus, Qt's own step is skipped; otherwise the focus would move
    // twice.
    return (m_view != nullptr && m_view->focusPastOpenGrids(next)) || QMainWindow::focusNextPrevChild(next);
}

void FrmTarvex::closeEvent(QCloseEvent* event)
{
    // The event is accepted whatever the unload handler does, so that handler cannot keep the
    // window open.
    m_logic->guarded([this] { m_logic->shell().Form_Unload(); });
    event->accept();
}

} // namespace tarvex
