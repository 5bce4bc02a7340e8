#pragma once

#include <QString>
#include <QStringList>

namespace tarvex {

class ProgramContext;

// What the basic settings window does, without its widgets: the company name and the
// pricing library's folder, the save that copies the factory database (or an imported
// backup) there and records both, the backup, the import and the editor password.
// One object per opening of the window.
class BasicSettings {
  public:
    static const QStringList kHelpTexts;

    struct Controls {
        QString txtCorp;
        QString txtAccMdb;
        bool CmdSave2Enabled = true;
        bool CmdImExEnabled = true;
        bool CmdPessEnabled = true;
        QString LabPathCopy;
        int highlightedHelpItem = 0; // the labShuoming element shown in dark red
        QString Label3;              // the help text (element 1 of the Label3 array)
    };

    explicit BasicSettings(ProgramContext& context);

    // Event handlers. Editing either box enables the save button.
    void Form_Load();
    void txtCorp_Change(const QString& text);
    void txtAccMdb_Change(const QString& text);
    void CmdImEx1_Click();
    void CmdSave2_Click();
    void CmdCopyMdb_Click();
    void CmdImEx_Click();
    void CmdPess_Click();
    void CmdExit_Click();
    void labShuoming_MouseMove(int index);

    const Controls& controls() const { return m_controls; }
    // The window is to close.
    bool closeRequested() const { return m_closeRequested; }

  private:
    // Save under its failure trap: anything no check catches ends it with one message.
    void save();
    void saveSteps();
    bool CheckDriveLetter(const QString& folder);
    // An import replaces the library file: one that does not open as a pricing library
    // (damaged, unfinished, another installation's password) would leave none usable.
    // False, after saying why, for such a file.
    bool isPricingLibrary(const QString& file);
    // False when the user keeps the library file that is already there.
    bool ConfirmOverwrite(const QString& folder);
    QString ChooseImportFile();
    // A Yes/No question titled "提示"; true for Yes.
    bool ask(const QString& question);
    // A question before the library file is replaced: Enter answers No.
    bool askBeforeReplacing(const QString& question);
    // Asks before creating a missing folder; false when the user says no.
    bool offerToCreate(const QString& folder, const QString& question);

    ProgramContext& m_context;
    Controls m_controls;
    QString ImportSource;
    bool m_closeRequested = false;
};

} // namespace tarvex
