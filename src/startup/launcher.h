#pragma once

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
        // A highlighted menu label is red and underlined, the others dark blue.
        std::array<bool, 2> LabOrderHighlighted{};
        bool ImgPriceOkBorder = false;
        bool ImgExitBorder = false;
    };

    explicit Launcher(ProgramContext& context);

    // The window opens: the start-up check, then the pricing rules once a library is set.
    void Form_Load();
    // Loads the configuration and shows its outcome; ends the program when the load says so.
    void CheckStartupState();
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
    void showError(const QString& text);

    ProgramContext& m_context;
    Controls m_controls;
    bool m_firstUse = false;
};

} // namespace tarvex
