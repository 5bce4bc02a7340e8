/*
 * Hosts the book calculator in a dialog and passes window events to it. The constructor builds the
 * widgets, connects the view, supplies the callbacks for hiding and for the sizes window, and only
 * then runs Form_Load. Hiding and unloading are both decided by the logic.
 */
#include "frm_nx_input.h"

#include "book_form_view.h"
#include "frm_kfjc.h"
#include "platform/twips.h"
#include "platform/widgets/window_keys.h"

#include <QCloseEvent>

namespace tarvex {

FrmNxInput::FrmNxInput(ProgramContext& context, QWidget* parent, PopupService* popups, CursorPort* cursor)
    : QDialog(parent), m_logic(context), m_view(new BookFormView(m_logic, *this, popups, cursor))
{
    setObjectName(QStringLiteral("frmNxInput"));
    setFixedSize(twipsToPixels(BookWindowForm::kClientWidth), twipsToPixels(BookWindowForm::kClientHeight));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_view->build();
    m_logic.setView(m_view);
    m_logic.hideWindow = [this] { hide(); };
    // The sizes window lives on the stack and exec blocks until it closes, so each call starts
    // with a new one. The context is captured by reference and must outlive this dialog.
    m_logic.showSupportedSizes = [this, &context] {
        FrmKFjC sizes(context.prompts(), this);
        sizes.exec();
    };
    m_logic.guarded([this] { m_logic.Form_Load(); });
    // "完 成" hands the book over and "测 算" recalculates: Enter presses no button.
    setDefaultButton(*this);
    setReadingTabOrder(*this);
}

FrmNxInput::~FrmNxInput()
{
    // The logic is a member and the view a child object, so the logic is destroyed first;
    // unhooked, it cannot notify the view meanwhile.
    m_logic.setView(nullptr);
}

void FrmNxInput::showModal()
{
    exec();
}

bool FrmNxInput::queryUnload()
{
    // Starts as a refusal: if the question fails inside guarded, the window stays open.
    bool cancel = true;
    m_logic.guarded([&] { cancel = m_logic.Form_QueryUnload(); });
    return !cancel;
}

void FrmNxInput::reject()
{
    // Does not call QDialog::reject, so the dialog is hidden only if the exit handler does so.
    m_logic.raise(m_logic.form().CmdExit, BookCalculator::UserEvent::Click);
}

void FrmNxInput::closeEvent(QCloseEvent* event)
{
    // Form_Unload runs only after consent; an ignored event leaves the window loaded and showing.
    if (!queryUnload()) {
        event->ignore();
        return;
    }
    m_logic.guarded([this] { m_logic.Form_Unload(); });
    event->accept();
}

void installBookWindow(ProgramContext& context)
{
    context.loadBookWindow = [](ProgramContext& c) -> std::unique_ptr<BookWindow> {
        return std::make_unique<FrmNxInput>(c);
    };
}

} // namespace tarvex
