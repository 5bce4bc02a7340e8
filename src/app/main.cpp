/*
 * Sets up the program and runs its event loop: locale and Qt texts, then the folder layout, then
 * the machine services and the context built on them. The context gets the makers of the main,
 * editor and book windows before the launcher is built, because the launcher is handed nothing but
 * the context.
 */
#include "book/widgets/frm_nx_input.h"
#include "context/program_context.h"
#include "context/ui_language.h"
#include "context/widgets/machine_services.h"
#include "editor/widgets/frm_pass_word.h"
#include "platform/install_settings.h"
#include "platform/program_folder.h"
#include "platform/prompt_service.h"
#include "quotation/widgets/frm_tarvex.h"
#include "startup/widgets/frm_start.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The application name names the program's folders and settings on the machine; it stays
    // Latin whatever the interface shows.
    QApplication::setApplicationName(QStringLiteral("Tarvex"));
    QApplication::setApplicationVersion(QStringLiteral(TARVEX_VERSION));
    tarvex::useProgramLocale();
    tarvex::installChineseQtTexts(app);
    tarvex::ProgramFolder::ensureLayout();

    tarvex::MachineServices machine;
    tarvex::ProgramContext context(machine.services(), tarvex::InstallSettings::load());
    context.createMainWindow = [](tarvex::ProgramContext& c, const std::function<void()>& showing) -> QWidget* {
        return new tarvex::FrmTarvex(c, nullptr, showing);
    };
    tarvex::installEditorWindows(context);
    tarvex::installBookWindow(context);

    // Declared last, so it is destroyed before the context it refers to.
    tarvex::FrmStart launcher(context);
    if (context.endRequested()) return 0;
    launcher.show();
    return QApplication::exec();
}
