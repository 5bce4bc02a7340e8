// The record commands and the stores of the editor while something befalls the library:
// each either writes exactly what it should, or writes nothing, keeps what the user typed
// and says what happened in the library's own sentence.
#include "editor_fixture.h"

#include "pricingdb/database_file.h"
#include "support/child_process.h"
#include "support/qt_printers.h"
#include "support/stored_rows.h"

#include <QDateTime>
#include <QFileInfo>
#include <cstdio>
#include <sys/stat.h>

using namespace tarvex;
using namespace tarvex::editortest;

namespace {

enum class Fault {
    None,
    DiskFull,    // the file may grow no further (a file-size limit in a child process)
    Locked,      // another program holds the library exclusively
    Moved,       // renamed while the editor is open
    Overwritten, // bytes of another table overwritten by another program
    Truncated,   // cut to nothing by another program
};

std::optional<FailureReason> reasonOf(Fault fault)
{
    switch (fault) {
    case Fault::None:
        return std::nullopt;
    case Fault::DiskFull:
        return FailureReason::DiskFull;
    case Fault::Locked:
        return FailureReason::InUse;
    case Fault::Moved:
        return FailureReason::Moved;
    case Fault::Overwritten:
    case Fault::Truncated:
        return FailureReason::Damaged;
    }
    return std::nullopt;
}

const char* nameOf(Fault fault)
{
    static const char* const names[] = {"None", "DiskFull", "Locked", "Moved", "Overwritten", "Truncated"};
    return names[static_cast<int>(fault)];
}

// Room left to the library: the journal of a small change fits, the pages of the tables
// lie beyond, so the write fails when the file itself is written (at the commit).
constexpr long kRoomLeft = 16 * 1024;

const QString kFilm = QStringLiteral("B_CLytM_QZ"); // 覆盖膜: rows may be deleted
const QString kSpecialPaper = QStringLiteral("D_CLseet_QZ");
const QString kRules = QStringLiteral("A_Opt_QZ");
constexpr int kOrigin = 2; // 产地 of 覆盖膜
const QString kTyped = QStringLiteral("别处");

class LibraryFaults;

struct RecordCommand {
    const char* name;
    QString table;
    std::function<void(LibraryFaults&)> prepare; // up to the moment the user acts
    std::function<void(LibraryFaults&)> run;
    // What is wrong with the library and the editor afterwards, the command having been
    // written or not.
    std::function<QStringList(LibraryFaults&, bool written)> check;
};

class LibraryFaults : public EditorTest, public ::testing::WithParamInterface<std::tuple<Fault, int>> {
  public:
    using EditorTest::column;
    using EditorTest::editor;
    using EditorTest::prompts;
    using EditorTest::show;

    QStringList rows(const QString& table) { return tarvex::testing::storedRows(context.priceDb.database(), table); }

    // Types into row 2 of 覆盖膜 without saving.
    void typeIntoFilm()
    {
        show(0, "覆盖膜");
        editor->DataGrid1_Click();
        editor->grid().setPosition(2);
        ASSERT_TRUE(editor->grid().setCellText(kOrigin, kTyped));
    }

    // The typed text still in the grid, waiting to be saved or undone.
    QStringList typedStillPending()
    {
        QStringList wrong;
        PriceGridModel& grid = editor->grid();
        if (!grid.hasPendingChanges()) wrong << "the typed edit was dropped or written";
        if (grid.index(1, kOrigin).data(Qt::EditRole).toString() != kTyped) wrong << "row 2 no longer shows the edit";
        return wrong;
    }

    void applyFault(Fault fault)
    {
        switch (fault) {
        case Fault::None:
        case Fault::DiskFull:
            break;
        case Fault::Locked: {
            m_holder = SqlConnection::openExisting(library);
            QSqlDatabase db = m_holder->database();
            pricingFile::exec(db, QStringLiteral("BEGIN EXCLUSIVE"), {}, QStringLiteral("lock"));
            break;
        }
        case Fault::Moved:
            ASSERT_TRUE(QFile::rename(library, library + QStringLiteral(".moved")));
            break;
        case Fault::Overwritten: {
            QSqlQuery query(context.priceDb.database());
            ASSERT_TRUE(query.exec("SELECT rootpage FROM sqlite_master WHERE name = 'E_GJlP_QZ'") && query.next());
            const qint64 page = query.value(0).toLongLong();
            query.finish();
            QFile file(library);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek((page - 1) * 4096));
            file.write(QByteArray(64, '\xA7'));
            // Another program writes later than the editor's own last write; the clock's
            // coarse steps are taken out of the test.
            ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
            break;
        }
        case Fault::Truncated:
            ASSERT_TRUE(QFile::resize(library, 0));
            break;
        }
    }

    void releaseFault(Fault fault)
    {
        if (fault != Fault::Locked || !m_holder) return;
        QSqlDatabase db = m_holder->database();
        pricingFile::exec(db, QStringLiteral("ROLLBACK"), {}, QStringLiteral("unlock"));
        db = QSqlDatabase();
        m_holder.reset();
    }

    // What the user was told: nothing but the command's own question when it was written,
    // else the reason as the library's sentence, and a backup advised only for damage.
    QStringList told(Fault fault, const RecordCommand& command)
    {
        QStringList wrong;
        const std::optional<FailureReason> reason = reasonOf(fault);
        if (!reason) {
            for (const PromptRequest& shown : prompts.shown())
                if (shown.buttons != PromptButtons::YesNo) wrong << "told: " + shown.text;
            return wrong;
        }
        if (prompts.shown().empty()) return {"nothing was told"};
        const QString text = prompts.last().text;
        if (!text.contains(pricingFile::librarySentence(*reason, library))) wrong << "told: " + text;
        if (text.contains(QStringLiteral("导入备份")) != (reason == FailureReason::Damaged))
            wrong << "a backup advised or not: " + text;
        if (command.table == kRules && !text.contains(QStringLiteral("无法保存定价设置:")))
            wrong << "not told that the rules were not stored: " + text;
        return wrong;
    }

    QStringList unchanged(Fault fault, const QString& table, const QStringList& before)
    {
        if (fault == Fault::Truncated)
            return QFileInfo(library).size() == 0 ? QStringList() : QStringList{"the cut library was written"};
        return rows(table) == before ? QStringList() : QStringList{"the library changed"};
    }

    std::unique_ptr<SqlConnection> m_holder;
    QStringList m_before;
};

const RecordCommand kCommands[] = {
    {"Delete", kFilm,
     [](LibraryFaults& t) {
         t.typeIntoFilm();
         t.editor->grid().setPosition(4);
         t.editor->DataGrid1_SelChange();
         t.prompts.setNextAnswer(PromptAnswer::Yes);
     },
     [](LibraryFaults& t) { t.editor->cmdDelete_Click(); },
     [](LibraryFaults& t, bool written) {
         QStringList wrong = t.typedStillPending();
         if (t.rows(kFilm).join(QLatin1Char('\n')).contains(kTyped)) wrong << "the deletion saved the typed edit";
         const int shown = t.editor->grid().recordCount();
         if (shown != t.m_before.size() - (written ? 1 : 0))
             wrong << QStringLiteral("the grid shows %1 rows").arg(shown);
         if (written && t.rows(kFilm).size() != t.m_before.size() - 1) wrong << "the row was not deleted";
         return wrong;
     }},
    {"Clear", kSpecialPaper,
     [](LibraryFaults& t) {
         t.show(0, "特种纸张");
         t.prompts.setNextAnswer(PromptAnswer::Yes);
     },
     [](LibraryFaults& t) { t.editor->CmdNollSeet_Click(); },
     [](LibraryFaults& t, bool written) {
         QStringList wrong;
         const int kept = written ? 1 : static_cast<int>(t.m_before.size());
         if (t.editor->grid().recordCount() != kept) wrong << "the grid shows another number of rows";
         if (written && t.rows(kSpecialPaper) != t.m_before.mid(0, 1)) wrong << "not only the first row is left";
         return wrong;
     }},
    {"Save", kFilm, [](LibraryFaults& t) { t.typeIntoFilm(); }, [](LibraryFaults& t) { t.editor->cmdUpdate_Click(); },
     [](LibraryFaults& t, bool written) {
         QStringList wrong;
         if (written) {
             if (t.column(kFilm, QStringLiteral("产地")).value(1) != kTyped) wrong << "the edit was not saved";
             if (t.editor->GridModified()) wrong << "still marked as changed";
         } else {
             wrong << t.typedStillPending();
             if (!t.editor->GridModified()) wrong << "no longer marked as changed";
         }
         return wrong;
     }},
    {"StoreRules", kRules,
     [](LibraryFaults& t) {
         // The page is up after the load; the first rule turned over.
         t.editor->rules().CheOption_Click(0, !t.editor->rules().controls().CheOption[0]);
     },
     [](LibraryFaults& t) { t.editor->rules().CmdRef_Click(); },
     [](LibraryFaults& t, bool written) {
         QStringList wrong;
         const QString typed = t.editor->rules().controls().CheOption[0] ? "yes" : "No";
         if (written && t.column(kRules, QStringLiteral("覆膜材料")).value(0) != typed) wrong << "the rule not stored";
         if (!written && t.editor->grid().cellText(1) != typed) wrong << "the changed rule was dropped";
         if (t.editor->rules().controls().CmdRefEnabled == written) wrong << "刷 新 offered or not";
         return wrong;
     }},
};

TEST_P(LibraryFaults, ACommandWritesWhatItShouldOrNothingAndSaysWhy)
{
    const auto [fault, index] = GetParam();
    const RecordCommand& command = kCommands[index];
    load();
    command.prepare(*this);
    m_before = rows(command.table);
    prompts.clear();

    const auto runAndCheck = [&, fault = fault] {
        applyFault(fault);
        command.run(*this);
        releaseFault(fault);
        const bool written = fault == Fault::None;
        QStringList wrong = told(fault, command);
        // Under the limit the engine cannot even put back the pages it began to write: the
        // file is looked at once the limit is gone.
        if (!written && fault != Fault::DiskFull) wrong << unchanged(fault, command.table, m_before);
        wrong << command.check(*this, written);
        return wrong;
    };
    if (fault != Fault::DiskFull) {
        EXPECT_EQ(runAndCheck().join(QLatin1Char('\n')).toStdString(), "");
        return;
    }
    const int code = tarvex::testing::runWithFileSizeLimit(kRoomLeft, [&] {
        const QStringList wrong = runAndCheck();
        for (const QString& what : wrong)
            std::fprintf(stderr, "%s\n", qPrintable(what));
        return static_cast<int>(wrong.size());
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(rows(command.table), m_before) << "the file holds what it held";
}

INSTANTIATE_TEST_SUITE_P(CommandsUnderFaults, LibraryFaults,
                         ::testing::Combine(::testing::Values(Fault::None, Fault::DiskFull, Fault::Locked, Fault::Moved,
                                                              Fault::Overwritten, Fault::Truncated),
                                            ::testing::Range(0, static_cast<int>(std::size(kCommands)))),
                         [](const ::testing::TestParamInfo<std::tuple<Fault, int>>& info) {
                             return std::string(nameOf(std::get<0>(info.param))) + "_" +
                                    kCommands[std::get<1>(info.param)].name;
                         });

} // namespace
