#pragma once

#include "pricing/option_array.h"
#include "pricingdb/create_tables.h"

#include <QString>
#include <QStringList>

namespace tarvex {

class ProgramContext;

// What the database creation window does, without its widgets. It works on the
// factory pricing database below the program folder, never on the user's library:
// create the file, build a table from the template with a chosen subset and order of
// columns, and delete a table. One object per opening of the window.
class DatabaseCreation {
  public:
    struct Controls {
        QStringList Combo1;
        QString Combo1Text = QStringLiteral("当前存在数据库");
        QStringList Combo2;
        QString Combo2Text = QStringLiteral("当前存在数据库表");
        bool CmdCreateMdbEnabled = false;
        QStringList SSTab1; // tab captions
        int SSTab1Current = 0;
        QStringList ComTabeType;
        int ComTabeTypeCurrent = -1;
        QStringList ComTabe;
        int ComTabeCurrent = -1;
        QStringList List1Left;  // the chosen table's field specifications
        QStringList List1Right; // the columns of the table to create, in order
        int List1LeftSelected = -1;
        int List1RightSelected = -1;
        bool CmdCreateOkEnabled = false;
    };
    enum MoveField { MoveAll = 0, CopySelected = 1, RemoveSelected = 2 };
    enum MoveEntry { Down = 0, Up = 1 };

    explicit DatabaseCreation(ProgramContext& context);

    // Event handlers. A failure of the database is shown as a message.
    void Form_Load();
    void CmdCreateMdb_Click();
    void ComTabeType_Click(int index);
    void ComTabe_Click(int index);
    void SSTab1_Click(int tab);
    void CmdMoveFiled_Click(int element);
    void CmdMove_Click(int element);
    // A click in a list selects the row (-1: none).
    void List1_Click(int list, int row);
    void CmdCreateOk_Click();
    void CmdDel_Click();
    void setCombo2Text(const QString& text) { m_controls.Combo2Text = text; }

    const Controls& controls() const { return m_controls; }

  private:
    // The pricing rules that choose between twin tables: the loaded ones, or the factory
    // defaults before any library is configured.
    OptionArray namingOptions() const;
    void enableCreateWhenColumnsChosen();

    ProgramContext& m_context;
    aCreateTabeCls m_creator;
    QString m_databasePath;
    // The factory file's tables: the window's own list, the program-wide one being the library's.
    QStringList m_tableNames;
    Controls m_controls;
};

} // namespace tarvex
