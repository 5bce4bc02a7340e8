#pragma once

#include <QPixmap>
#include <QSize>

// The pictures of the start-up windows. No picture files came with them, so the
// program draws its own: quiet colours, the printer's four inks as the accent.
namespace tarvex::pictures {

// The launcher's background, with the program's name.
QPixmap launcherBackground(QSize size);
// The launcher's enter button: an arrow into the program.
QPixmap enterButton(QSize size);
// The launcher's exit button.
QPixmap exitButton(QSize size);
// The launcher's decoration: printed sheets with colour bars.
QPixmap printedSheets(QSize size);
// The about box's banner.
QPixmap aboutBanner(QSize size);

} // namespace tarvex::pictures
