#include "platform/install_settings.h"
#include "platform/program_folder.h"
#include "platform/prompt_service.h"
#include "quotation/frm_tarvex.h"
#include "startup/launcher_window.h"
#include "startup/machine_services.h"
#include "startup/program_context.h"
#include "startup/ui_language.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(tarvex::programTitle());
    QApplication::setApplicationVersion(QStringLiteral(TARVEX_VERSION));
    tarvex::installChineseQtTexts(app);
    tarvex::ProgramFolder::ensureLayout();

    tarvex::MachineServices machine;
    tarvex::ProgramContext context(machine.services(), tarvex::InstallSettings::load());
    context.createMainWindow = [](tarvex::ProgramContext& c) -> QWidget* { return new tarvex::FrmTarvex(c); };

    tarvex::LauncherWindow launcher(context);
    if (context.endRequested()) return 0;
    launcher.show();
    return QApplication::exec();
}
