#pragma once

#include "component_status.h"

#include <QObject>
#include <QString>

namespace tarvex {

// The drawing program's Application object ("CorelDRAW.Application." and the major
// version), as far as this program drives it: its main window, its documents, its
// visibility and its macros. Every call answers whether the drawing program did it.
class CorelApplication {
  public:
    virtual ~CorelApplication() = default;

    // The state of the drawing program's main window: 1 normal, 2 maximised, 3 minimised.
    [[nodiscard]] virtual ComponentStatus setWindowState(int state) = 0;
    // How many documents are open.
    [[nodiscard]] virtual ComponentStatus documentCount(int& count) = 0;
    // Opens a new, empty document.
    [[nodiscard]] virtual ComponentStatus createDocument() = 0;
    // Readies the macro engine, so that a macro can run as soon as the program is shown.
    [[nodiscard]] virtual ComponentStatus initializeMacros() = 0;
    [[nodiscard]] virtual ComponentStatus setVisible(bool visible) = 0;
    virtual bool isVisible() const = 0;
    // Runs one macro ("Module.Macro") of a macro project and returns when it has finished.
    [[nodiscard]] virtual ComponentStatus runMacro(const QString& project, const QString& macro) = 0;
};

} // namespace tarvex

Q_DECLARE_INTERFACE(tarvex::CorelApplication, "org.tarvex.CorelApplication/1")
