#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace tarvex {

class DialogService;
class PromptService;
struct CorelLinkState;
struct CorelSystem;

// What the link settings window does, without its widgets: which installed version of
// the drawing program the quotation window links to, browsing for an installation the
// finder missed, a test start, and the save that rewrites the settings file's
// "CorelDRAW" section. The window shows the control states below and forwards the
// user's actions to the handlers. One object lives for the whole run, so the selected
// version is still known when the window opens again; each opening starts from the
// controls' design state.
class CorelLinkSettings {
  public:
    enum class LinkState { LinkOfficial, LinkSimplified, LinkNone, LinkTested };

    // One version button; positions and sizes in twips. All share the top and the
    // height of the first.
    struct VersionButton {
        QString caption;
        int left = 135;
        int width = 600;
        bool visible = false;
    };
    static constexpr int kVersionButtonTop = 60;
    static constexpr int kVersionButtonHeight = 255;

    struct Controls {
        std::vector<VersionButton> OptVer{VersionButton{}};
        int selectedButton = -1; // the checked OptVer element, -1 for none
        QString txtPath;
        bool CmdFindEnabled = false;
        bool CmdTestVisible = false;
        bool CmdTestEnabled = true;
        bool CmdSaveExitEnabled = false;
        QString Label3;
        bool Label2Visible = false;
        QString Frame1;
    };

    // `enableImpositionMenu` enables the quotation window's imposition command.
    CorelLinkSettings(CorelSystem& system, DialogService& dialogs, CorelLinkState& link,
                      std::function<void()> enableImpositionMenu);

    // Event handlers. A failure that ends the action is shown as a message.
    void Form_Load();
    void OptVer_Click(int index);
    // Sets the path box's text, as the user's typing does; runs its change handler.
    void setPathText(const QString& text);
    void CmdFind_Click();
    void CmdTest_Click();
    void CmdSaveExit_Click();
    void CmdExit_Click();
    void CmdHelp_Click();

    const Controls& controls() const { return m_controls; }
    LinkState linkState() const { return m_linkState; }
    const QString& selectedVersion() const { return SelectedVersion; }
    // True once after a check refused the path: the box takes the focus, its text selected.
    bool takeFocusRequest();
    // The window is to close.
    bool closeRequested() const { return m_closeRequested; }
    // Where the window shows what ended a handler.
    PromptService& prompts() const;

  private:
    void txtPath_Change();
    void selectButton(int index);
    void ShowLinkState();
    void BuildVersionButtons();
    void SelectVersionButton(const QString& version);
    QString FolderOfVersion(const QString& version) const;
    QString ExeMajorVersion(const QString& path) const;
    // Checks the folder (which gains a trailing separator) against the selected version
    // and puts it into the installation list; false, after a message, when refused.
    bool ValidateCorelPath(QString& folder);
    void save();
    void replaceByDeduplicatedList();

    CorelSystem& m_system;
    DialogService& m_dialogs;
    CorelLinkState& m_link;
    std::function<void()> m_enableImpositionMenu;

    QString SelectedVersion; // kept from one opening to the next
    LinkState m_linkState = LinkState::LinkOfficial;
    Controls m_controls;
    bool m_focusRequest = false;
    bool m_closeRequested = false;
};

} // namespace tarvex
