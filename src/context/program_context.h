#pragma once

#include "drawing_link/corel_install_finder.h"
#include "drawing_link/corel_link.h"
#include "engine/engine_state.h"
#include "platform/install_settings.h"
#include "pricing/option_array.h"
#include "pricingdb/price_db.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class QWidget;

namespace tarvex {

class DialogService;
class FileSystem;
class ProcessTable;
class PromptService;
class RegistryStore;
class WindowList;
class ComponentLoader;
class ProgramContext;

// The program-wide values the start-up load sets and the windows read and change.
struct StartupState {
    QString CompanyName;
    QString DbFolder;     // the pricing library's folder; empty unless its database file exists
    QString DbPath;       // DbFolder and the database file name, or empty
    QString BackupFolder; // the last backup file of the library (the file, not its folder)
    bool AutoPriceMode = true;
    QString EditState;           // first-use state "0", "1" or "9"
    QStringList TableNames;      // the library's tables whose names end in "_QZ"
    QStringList EditedTables;    // tables saved at least once in the editor, each once
    QString PassContext;         // how the editor's password window opens: "GJ" or "Opt"
    bool PassAccepted = false;   // the password window took a correct password
    bool BookFormLoaded = false; // the book window is loaded, shown or not
    // Why the library named in the settings file could not be read at the last load;
    // empty when it could, or when none is set.
    QString LibraryError;
    // The library folder a start-up load found its database file in but left unopened (its
    // password not yet checked), for the launcher to open once it is on screen; empty otherwise.
    QString PendingLibrary;
};

// What the program asks of the machine and the user. main() passes the real ones,
// tests pass fakes.
struct ProgramServices {
    PromptService& prompts;
    DialogService& dialogs;
    RegistryStore& registry;
    FileSystem& fileSystem;
    ProcessTable& processes;
    WindowList& windows;
    ComponentLoader& components;
    // Opens a web address with the desktop's own handler; false when it could not.
    std::function<bool(const QUrl&)> openUrl;
};

// Makes the window the launcher's enter opens; it may throw OperationError. The window
// calls `showing` once it is made, before it first shows itself (and any notice over it),
// so that the launcher leaves the screen then. The returned window is shown and deletes
// itself when closed.
using MainWindowFactory = std::function<QWidget*(ProgramContext&, const std::function<void()>& showing)>;
// Shows the editor's password window modally (the pricing database is open).
using PasswordWindow = std::function<void(ProgramContext&)>;

// The pricing database editor (frmAccEdit): loaded, unseen, before its login; shown
// modally after an accepted one; unloaded when the object goes.
class PriceEditor {
  public:
    virtual ~PriceEditor() = default;
    virtual void showModal() = 0;
};
using PriceEditorLoader = std::function<std::unique_ptr<PriceEditor>(ProgramContext&)>;

// The book window (frmNxInput): loaded unseen, shown modally as often as the main window
// asks, with its inputs and results kept in between; unloaded when the object goes.
class BookWindow {
  public:
    virtual ~BookWindow() = default;
    virtual void showModal() = 0;
    // Asks whether the window may go: false when a calculation is under way, its colours
    // are incomplete and the user keeps it.
    virtual bool queryUnload() = 0;
};
using BookWindowLoader = std::function<std::unique_ptr<BookWindow>(ProgramContext&)>;

// Everything the program shares between its windows for one run: made in main(),
// passed by reference to every window, never a global.
class ProgramContext {
  public:
    ProgramContext(ProgramServices services, InstallSettings installation);
    ProgramContext(const ProgramContext&) = delete;
    ProgramContext& operator=(const ProgramContext&) = delete;

    ProgramServices services;
    InstallSettings installation;
    CorelSystem corelSystem;

    StartupState startup;
    CorelLinkState corelLink;
    // Made anew by every start-up load.
    std::unique_ptr<CorelInstallFinder> CorelFinder;

    // The open pricing database, the pricing rules loaded from it and the engine's records.
    PriceDb priceDb;
    OptionArray options;
    EngineState engine;

    // The window behind the launcher's enter and the editor's password window, set by
    // main() from the windows the program has.
    MainWindowFactory createMainWindow;
    PasswordWindow showPasswordWindow;
    // Loads the pricing database editor; empty until the program has one, and a login
    // for it then counts as refused.
    PriceEditorLoader loadPriceEditor;
    // Loads the book window; empty until main() gives the program one.
    BookWindowLoader loadBookWindow;

    // Ends the program: at once when its event loop runs, else as soon as main() asks.
    void endProgram();
    bool endRequested() const { return m_endRequested; }
    // What ending does besides the flag (the event loop's exit); tests record it.
    std::function<void()> quit;

    PromptService& prompts() { return services.prompts; }
    DialogService& dialogs() { return services.dialogs; }

  private:
    bool m_endRequested = false;
};

} // namespace tarvex
