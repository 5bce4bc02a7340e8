// The record commands and the stores of the editor while something befalls the library:
// each either writes exactly what it should, or writes nothing, keeps what the user typed
// and says what happened in the library's own sentence.
#include "editor_fixture.h"

#include "pricingdb/database_file.h"
#include "pricingdb/schema.h"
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
    // Another valid library written over the open file in place (the same file, no rename), as
    // a restore or a sync tool copies one, its 纸张 rows permuted: every ID holding another
    // row's contents, or the rows under IDs the open library never gave.
    ReplacedSameIds,
    ReplacedNewIds,
};

bool replaces(Fault fault)
{
    return fault == Fault::ReplacedSameIds || fault == Fault::ReplacedNewIds;
}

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
    case Fault::ReplacedSameIds:
    case Fault::ReplacedNewIds:
        return FailureReason::Moved;
    case Fault::Overwritten:
    case Fault::Truncated:
        return FailureReason::Damaged;
    }
    return std::nullopt;
}

const char* nameOf(Fault fault)
{
    static const char* const names[] = {"None",        "DiskFull",  "Locked",          "Moved",
                                        "Overwritten", "Truncated", "ReplacedSameIds", "ReplacedNewIds"};
    return names[static_cast<int>(fault)];
}

// Room left to the library: the journal of a small change fits, the pages of the tables
// lie beyond, so the write fails when the file itself is written (at the commit).
constexpr long kRoomLeft = 16 * 1024;

const QString kPaper = QStringLiteral("A_CLseet_QZ");
const QString kFilm = QStringLiteral("B_CLytM_QZ"); // 覆盖膜: rows may be deleted
const QString kSpecialPaper = QStringLiteral("D_CLseet_QZ");
const QString kRules = QStringLiteral("A_Opt_QZ");
const QString kDieCut = QStringLiteral("G_BCGd_QZ");
const QString kTyped = QStringLiteral("别处");

// A price table of the materials tab, by its button, and the column of origin typed into.
struct PriceTable {
    const char* caption;
    QString table;
    int origin;
};
const PriceTable kPaperTable{"纸张", kPaper, 3};
const PriceTable kFilmTable{"覆盖膜", kFilm, 2};
const PriceTable kSpecialPaperTable{"特种纸张", kSpecialPaper, 3};

class LibraryFaults;

struct RecordCommand {
    const char* name;
    QString table;
    // Written over a library whose 纸张 rows were permuted: a write goes through when every
    // row it changes is still as it was read, and the rules store writes the one settings
    // row the page edits, as the user asked.
    bool writtenOverPermutedPaper;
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

    // Types into row 2 of the table without saving.
    void typeInto(const PriceTable& table)
    {
        show(0, table.caption);
        editor->DataGrid1_Click();
        editor->grid().setPosition(2);
        ASSERT_TRUE(editor->grid().setCellText(table.origin, kTyped));
    }

    // The typed text still in the grid, waiting to be saved or undone.
    QStringList typedStillPending(const PriceTable& table)
    {
        QStringList wrong;
        PriceGridModel& grid = editor->grid();
        if (!grid.hasPendingChanges()) wrong << "the typed edit was dropped or written";
        if (grid.index(1, table.origin).data(Qt::EditRole).toString() != kTyped)
            wrong << "row 2 no longer shows the edit";
        return wrong;
    }

    // The library's 纸张 rows permuted in a copy of it, which is then written over the open
    // file: opened for writing, cut and written again, the file's name and identity kept.
    void replaceInPlace(bool newIds)
    {
        const QString other = library + QStringLiteral(".other");
        ASSERT_TRUE(QFile::copy(library, other));
        {
            std::unique_ptr<SqlConnection> connection = SqlConnection::openExisting(other);
            QSqlDatabase db = connection->database();
            const QStringList before = tarvex::testing::storedRows(db, kPaper);
            permutePaper(db, newIds);
            m_replacedPaper = tarvex::testing::storedRows(db, kPaper);
            ASSERT_EQ(m_replacedPaper.size(), before.size());
            // No row of the grid is still there as it was read.
            for (const QString& row : m_replacedPaper)
                ASSERT_FALSE(before.contains(row)) << row.toStdString();
        }
        QFile source(other);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        m_replacement = source.readAll();
        QFile target(library);
        ASSERT_TRUE(target.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(target.write(m_replacement), m_replacement.size());
    }

    static void permutePaper(QSqlDatabase& db, bool newIds)
    {
        const QStringList fields = pricingFile::columnNames(db, kPaper);
        const int idColumn = static_cast<int>(fields.indexOf(QStringLiteral("ID")));
        ASSERT_GE(idColumn, 0);
        QStringList contents = fields;
        contents.removeAt(idColumn);
        QStringList quoted;
        for (const QString& field : contents)
            quoted << quotedName(field);
        std::vector<QVariantList> rows;
        std::vector<qint64> ids;
        {
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(quotedName(kPaper))));
            while (query.next()) {
                QVariantList row;
                for (int i = 0; i < fields.size(); ++i)
                    if (i != idColumn) row << query.value(i);
                rows.push_back(row);
                ids.push_back(query.value(idColumn).toLongLong());
            }
        }
        ASSERT_GE(rows.size(), 5u);
        SqlTransaction transaction(db);
        const QString what = QStringLiteral("permute");
        if (!newIds) {
            // Every ID keeps its place and takes the next row's contents.
            const QString sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE ID = ?")
                                    .arg(quotedName(kPaper), quoted.join(QStringLiteral(" = ?, ")));
            for (std::size_t i = 0; i < rows.size(); ++i)
                pricingFile::exec(db, sql, rows[(i + 1) % rows.size()] + QVariantList{ids[i]}, what);
        } else {
            // The same rows the other way round, under IDs after the last one.
            pricingFile::exec(db, QStringLiteral("DELETE FROM %1").arg(quotedName(kPaper)), {}, what);
            const QString sql = QStringLiteral("INSERT INTO %1 (%2, ID) VALUES (%3?)")
                                    .arg(quotedName(kPaper), quoted.join(QStringLiteral(", ")),
                                         QStringLiteral("?, ").repeated(static_cast<int>(quoted.size())));
            qint64 id = ids.back();
            for (auto row = rows.rbegin(); row != rows.rend(); ++row)
                pricingFile::exec(db, sql, *row + QVariantList{++id}, what);
        }
        transaction.commit();
    }

    void applyFault(Fault fault)
    {
        switch (fault) {
        case Fault::None:
        case Fault::DiskFull:
            break;
        case Fault::Locked:
            m_lock = std::make_unique<LibraryLock>(library);
            break;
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
        case Fault::ReplacedSameIds:
        case Fault::ReplacedNewIds:
            replaceInPlace(fault == Fault::ReplacedNewIds);
            break;
        }
    }

    void releaseFault(Fault fault)
    {
        if (fault == Fault::Locked) m_lock.reset();
    }

    // What the user was told: nothing but the command's own question when it was written,
    // else the reason as the library's sentence, and a backup advised only for damage.
    QStringList told(Fault fault, const RecordCommand& command, bool written)
    {
        QStringList wrong;
        const std::optional<FailureReason> reason = written ? std::nullopt : reasonOf(fault);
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
        if (replaces(fault)) {
            QFile file(library);
            if (!file.open(QIODevice::ReadOnly) || file.readAll() != m_replacement)
                return {"the library is no longer as the replacement wrote it"};
        }
        return rows(table) == before ? QStringList() : QStringList{"the library changed"};
    }

    std::unique_ptr<LibraryLock> m_lock;
    QStringList m_before;
    QByteArray m_replacement;    // the bytes another program wrote over the library
    QStringList m_replacedPaper; // its 纸张 rows
};

// 删 除 of row 4 with an edit typed into row 2.
RecordCommand deleteIn(const char* name, const PriceTable& table, bool writtenOverPermutedPaper)
{
    return {name,
            table.table,
            writtenOverPermutedPaper,
            [table](LibraryFaults& t) {
                t.typeInto(table);
                t.editor->grid().setPosition(4);
                t.editor->DataGrid1_SelChange();
                t.prompts.setNextAnswer(PromptAnswer::Yes);
            },
            [](LibraryFaults& t) { t.editor->cmdDelete_Click(); },
            [table](LibraryFaults& t, bool written) {
                QStringList wrong = t.typedStillPending(table);
                if (t.rows(table.table).join(QLatin1Char('\n')).contains(kTyped))
                    wrong << "the deletion saved the typed edit";
                const int shown = t.editor->grid().recordCount();
                if (shown != t.m_before.size() - (written ? 1 : 0))
                    wrong << QStringLiteral("the grid shows %1 rows").arg(shown);
                if (written && t.rows(table.table).size() != t.m_before.size() - 1) wrong << "the row was not deleted";
                return wrong;
            }};
}

// 清空记录.
RecordCommand clearIn(const char* name, const PriceTable& table, bool writtenOverPermutedPaper)
{
    return {name,
            table.table,
            writtenOverPermutedPaper,
            [table](LibraryFaults& t) {
                t.show(0, table.caption);
                t.prompts.setNextAnswer(PromptAnswer::Yes);
            },
            [](LibraryFaults& t) { t.editor->CmdNollSeet_Click(); },
            [table](LibraryFaults& t, bool written) {
                QStringList wrong;
                const int kept = written ? 1 : static_cast<int>(t.m_before.size());
                if (t.editor->grid().recordCount() != kept) wrong << "the grid shows another number of rows";
                if (written && t.rows(table.table) != t.m_before.mid(0, 1)) wrong << "not only the first row is left";
                return wrong;
            }};
}

// 保 存 of an edit typed into row 2.
RecordCommand saveIn(const char* name, const PriceTable& table, bool writtenOverPermutedPaper)
{
    return {name,
            table.table,
            writtenOverPermutedPaper,
            [table](LibraryFaults& t) { t.typeInto(table); },
            [](LibraryFaults& t) { t.editor->cmdUpdate_Click(); },
            [table](LibraryFaults& t, bool written) {
                QStringList wrong;
                if (written) {
                    const QString origin = t.editor->grid().fields().value(table.origin);
                    if (t.column(table.table, origin).value(1) != kTyped) wrong << "the edit was not saved";
                    if (t.editor->GridModified()) wrong << "still marked as changed";
                } else {
                    wrong << t.typedStillPending(table);
                    if (!t.editor->GridModified()) wrong << "no longer marked as changed";
                }
                return wrong;
            }};
}

const RecordCommand kCommands[] = {
    deleteIn("Delete", kFilmTable, true),
    clearIn("Clear", kSpecialPaperTable, true),
    saveIn("Save", kFilmTable, true),
    deleteIn("DeletePaper", kPaperTable, false),
    clearIn("ClearPaper", kPaperTable, false),
    saveIn("SavePaper", kPaperTable, false),
    {"StoreRules", kRules, true,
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
    {"StoreDieCut", kDieCut, true,
     [](LibraryFaults& t) {
         t.show(1, "钢刀版");
         t.editor->dieCut().TxtGd_Change(0, "333");
     },
     [](LibraryFaults& t) { t.editor->dieCut().CmdGDSave_Click(); },
     [](LibraryFaults& t, bool written) {
         // A refused store neither reloads the grid nor drops the figures typed.
         QStringList wrong;
         const DieCutControls& panel = t.editor->dieCut().controls();
         if (written) {
             const qsizetype row = t.column(kDieCut, QStringLiteral("印刷开幅")).indexOf(QStringLiteral("大对开"));
             if (t.column(kDieCut, QStringLiteral("P起点(元)")).value(row) != "333")
                 wrong << "the start fee was not stored";
         } else if (!t.editor->grid().hasPendingChanges() || t.editor->grid().cellText(2) != "333") {
             wrong << "the typed start fee was dropped from the grid";
         }
         if (panel.TxtGd[0] != "333") wrong << "the box no longer holds the typed start fee";
         if (panel.CmdGDSaveEnabled == written) wrong << "确定修改 offered or not";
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
        // What the replacement holds is what the library holds before the command.
        if (replaces(fault)) m_before = rows(command.table);
        command.run(*this);
        releaseFault(fault);
        const bool written = fault == Fault::None || (replaces(fault) && command.writtenOverPermutedPaper);
        QStringList wrong = told(fault, command, written);
        // Under the limit the engine cannot even put back the pages it began to write: the
        // file is looked at once the limit is gone.
        if (!written && fault != Fault::DiskFull) wrong << unchanged(fault, command.table, m_before);
        if (replaces(fault) && rows(kPaper) != m_replacedPaper) wrong << "a permuted paper row was written";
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
                                                              Fault::Overwritten, Fault::Truncated,
                                                              Fault::ReplacedSameIds, Fault::ReplacedNewIds),
                                            ::testing::Range(0, static_cast<int>(std::size(kCommands)))),
                         [](const ::testing::TestParamInfo<std::tuple<Fault, int>>& info) {
                             return std::string(nameOf(std::get<0>(info.param))) + "_" +
                                    kCommands[std::get<1>(info.param)].name;
                         });

} // namespace
