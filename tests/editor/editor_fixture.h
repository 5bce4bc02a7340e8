#pragma once

#include "context/program_context.h"
#include "editor/factory_copy.h"
#include "editor/password_check_queue.h"
#include "editor/price_table_editor.h"
#include "platform/install_settings.h"
#include "platform/profile_file.h"
#include "pricingdb/database_file.h"
#include "support/fake_machine.h"
#include "support/waits.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <memory>

namespace tarvex::editortest {

inline InstallSettings installSettingsIn(const testing::TempProgramFolder& home)
{
    QFile::copy(testing::builtProgramFile(QStringLiteral("installation.ini")), home.file(InstallSettings::fileName()));
    return InstallSettings::load();
}

// Waits until every check of a password box already under way on the checks' thread is over
// and its answer, if it has one, handed back: the checks run there one after another and
// answer through the event loop in that order, so a check asked now answers after them.
[[nodiscard]] inline bool passwordChecksUnderWayAreOver()
{
    bool answered = false;
    PasswordCheckQueue later([&answered](PasswordDigest::Check) { answered = true; });
    later.ask(QString(), QString());
    return testing::waitUntil([&answered] { return answered; });
}

// Another program holding the library exclusively, from its making until release().
class LibraryLock {
  public:
    explicit LibraryLock(const QString& path) : m_holder(SqlConnection::openExisting(path))
    {
        QSqlDatabase db = m_holder->database();
        pricingFile::exec(db, QStringLiteral("BEGIN EXCLUSIVE"), {}, QStringLiteral("lock"));
    }
    ~LibraryLock() { release(); }
    LibraryLock(const LibraryLock&) = delete;
    LibraryLock& operator=(const LibraryLock&) = delete;

    void release()
    {
        if (!m_holder) return;
        {
            QSqlQuery unlock(m_holder->database());
            EXPECT_TRUE(unlock.exec(QStringLiteral("ROLLBACK"))) << unlock.lastError().text().toStdString();
        }
        m_holder.reset();
    }

  private:
    std::unique_ptr<SqlConnection> m_holder;
};

// A program folder with a fresh copy of the factory database, opened, and the
// editor's logic over it.
class EditorTest : public ::testing::Test, protected testing::FakeMachine {
  protected:
    EditorTest()
        : context(
              {prompts, dialogs, registry, fileSystem, processes, windows, loader, [](const QUrl&) { return true; }},
              installSettingsIn(home))
    {
        library = home.file(QStringLiteral("lib/DOReviZiri.mdb"));
        QDir().mkpath(home.file(QStringLiteral("lib")));
        EXPECT_TRUE(QFile::copy(QStringLiteral(TARVEX_FACTORY_DB), library));
        QFile::setPermissions(library, QFile::ReadOwner | QFile::WriteOwner);
        context.startup.DbPath = library;
        context.startup.EditState = QStringLiteral("9");
        context.quit = [] {};
        context.priceDb.open(library, context.installation.databasePassword());
        for (const QString& name : context.priceDb.tableNames())
            if (name.endsWith(QLatin1String("QZ"))) context.startup.TableNames << name;
        context.startup.TableNames.sort();
    }

    PriceTableEditor& load()
    {
        editor = std::make_unique<PriceTableEditor>(context);
        editor->Form_Load();
        editor->Form_Activate();
        return *editor;
    }

    // Changes a field of the rules in the library, before the editor loads them.
    void setLibraryOption(Opt slot, const QString& value)
    {
        OptionArray options;
        context.priceDb.LoadOptions(options);
        options.set(slot, value);
        context.priceDb.SaveOptions(options.OptString);
    }

    QString setting(const QString& section, const QString& key) const
    {
        return ProfileFile(home.file(QStringLiteral("CONFIG.ini"))).readString(section, key);
    }

    QStringList column(const QString& table, const QString& field)
    {
        return storedColumn(context.priceDb.database(), table, field);
    }
    int count(const QString& table) { return static_cast<int>(column(table, QStringLiteral("rowid")).size()); }
    void exec(const QString& sql) { execSql(context.priceDb.database(), sql); }

    // Shows a table through its tab and button caption.
    void show(int tab, const QString& caption)
    {
        ASSERT_TRUE(editor->SSTab1_Click(tab));
        const auto& buttons = editor->controls().tableButtons[tab];
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i].caption == caption) {
                ASSERT_TRUE(editor->tableButtonClick(tab, static_cast<int>(i)));
                return;
            }
        FAIL() << "no button " << caption.toStdString();
    }

    testing::ScriptedDialogs dialogs;
    QString library;
    ProgramContext context;
    std::unique_ptr<PriceTableEditor> editor;
};

} // namespace tarvex::editortest
