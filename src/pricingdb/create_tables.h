#pragma once

#include "platform/prompt_service.h"

#include <QString>
#include <QStringList>

namespace tarvex {

// Builds a pricing database from nothing: the empty file, then table after table from
// the creation template, as the database creation window asks. Talks to the user
// through the prompt service; holds no state of its own.
class aCreateTabeCls {
  public:
    // The database password comes from the installation settings.
    explicit aCreateTabeCls(PromptService& prompts);
    aCreateTabeCls(PromptService& prompts, QString databasePassword);

    // Creates an empty database file at `path`, asking before it replaces an existing
    // one. Any failure sets `failed` and shows nothing; answering No changes nothing.
    void CreateMdb(bool& failed, const QString& path);
    // Creates the table with one column per field description, in list order, and for a
    // template table made with its lookup key the key's index. When
    // the table exists the user decides: No sets `state` to "2" and keeps it; Yes sets
    // "1" and replaces it in one transaction, so the old table and its rows stay when
    // the new one cannot be made. A new table leaves `state` as passed. Throws
    // OperationError for a missing file, a wrong password, an empty or bad
    // description list or a table the engine refuses.
    void CreateTab(const QString& tableName, const QStringList& fieldSpecs, const QString& databasePath,
                   QString& state);

    // The field description texts of a template table, in column order; empty for
    // any other name.
    static QStringList FieldName(const QString& tableName);
    // The display names of a category (0 to 5) in the creation window's order; the
    // first is the one to make current. Empty for any other number.
    static QStringList TableName(int category);
    // The six category names; the first is the one to make current.
    static QStringList TableType();

  private:
    PromptService& m_prompts;
    QString m_password;
};

} // namespace tarvex
