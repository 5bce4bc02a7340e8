#include "platform/program_folder.h"
#include "platform/prompt_service.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(tarvex::programTitle());
    tarvex::ProgramFolder::ensureLayout();

    QMainWindow window;
    window.setWindowTitle(tarvex::programTitle());
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
