#pragma once

#include <QDialog>
#include <QString>

namespace tarvex {

struct ProgramServices;

// Opens the home page with the desktop's own web handler, never through a command line.
// Only a web address (http or https) is opened; anything else is refused with a message.
void openHomePage(ProgramServices& services, const QString& address);

// The about box ("关于"): the banner, the title and version line the opener gives, who
// makes the program and where to find it, and a button that opens the home page.
class FrmAbout final : public QDialog {
    Q_OBJECT

  public:
    FrmAbout(ProgramServices& services, const QString& homePageAddress, const QString& titleLine,
             QWidget* parent = nullptr);
};

} // namespace tarvex
