#pragma once

#include "startup_config.h"

#include <QString>

#include <array>
#include <functional>

class QWidget;

namespace tarvex {

class ProgramContext;

// What the launcher does, without its widgets: the start-up check that decides between
// the first-use hint and the company name with the enter button, loading the pricing
// rules when the window opens, entering the main window, and the hover looks of its
// menu labels and image buttons.
//
// The window shows itself before the pricing library's password is checked, which is the
// slowest step of the start: it opens with what the settings file names (the company and an
// enter button that waits), and once it is on screen the library is opened, the enter button
// becomes usable, and the pricing rules are read; or the first-use hint and the reason show.
class Launcher {
  public:
    static const QString kFirstUseHint;
    // Shown instead when the settings file cannot be read: no first start, nothing to enter.
    static const QString kSettingsUnreadableHint;

    enum MenuLabel { CreateDatabase = 0, Settings = 1 };
    enum class ImageButton { Enter, Exit };

    struct Controls {
        QString LabCorp;
        bool ImgPriceOkVisible = false;
        // False while the library's check is still to come (and whenever the button is hidden).
        bool ImgPriceOkEnabled = false;
        // A highlighted menu label is red and underlined, the others dark blue.
        std::array<bool, 2> LabOrderHighlighted{};
        bool ImgPriceOkBorder = false;
        bool ImgExitBorder = false;
    };

    explicit Launcher(ProgramContext& context);

    // The window opens: the start-up check, which finds the library without opening it. Ends
    // the program, before the window shows, when the drawing program's detection says so.
    void Form_Load();
    // The window is on screen: the library found at the opening is opened (its password
    // checked), then the pricing rules are read. Nothing when no library waits.
    void Form_Activate();
    // Loads the configuration, the library opened at once, and shows its outcome; ends the
    // program when the load says so.
    void CheckStartupState();
    // The library found at the opening still waits for Form_Activate.
    bool checking() const;
    // Makes the main window, which calls `showing` before it first shows itself. Nothing,
    // after a message, when it cannot be made: the launcher then stays open, so the user
    // is never left without a window.
    QWidget* ImgPriceOk_Click(const std::function<void()>& showing);
    // Ends the program at once.
    void ImgExit_Click();

    void LabOrder_MouseMove(int index);
    void LabOrder_MouseDown(int index);
    void Image_MouseMove(ImageButton button);
    void Form_MouseMove();

    const Controls& controls() const { return m_controls; }
    bool firstUse() const { return m_firstUse; }

  private:
    void load(LibraryCheck check);
    // The company and the enter button, or a hint and its message, from the last load.
    void showStartupState();
    void loadOptions();
    void showError(const QString& text);

    ProgramContext& m_context;
    Controls m_controls;
    bool m_firstUse = false;
    // Why the settings file could not be read at the last load; empty when it could.
    QString m_loadError;
};

} // namespace tarvex
