/*
 * Creates a pricing database file, adds tables to it one at a time, and supplies the fixed lists
 * of categories, names and field descriptions a creation window can offer. CreateMdb, or another
 * maker of such a file, has to run before CreateTab, which opens only an existing file and checks
 * its info table first. Both open a connection of their own and let it go on return, so nothing
 * but the prompt service and the password passes from call to call. CreateMdb turns an
 * OperationError into a flag, while CreateTab lets it reach the caller.
 */
#include "create_tables.h"

#include "database_file.h"
#include "platform/errors.h"
#include "platform/install_settings.h"
#include "schema.h"

#include <QFile>
#include <QFileInfo>

namespace tarvex {

// The password is read once, here; a later change in the settings does not reach an object already
// built.
aCreateTabeCls::aCreateTabeCls(PromptService& prompts)
    : aCreateTabeCls(prompts, InstallSettings::load().databasePassword())
{
}

aCreateTabeCls::aCreateTabeCls(PromptService& prompts, QString databasePassword)
    : m_prompts(prompts), m_password(std::move(databasePassword))
{
}

void aCreateTabeCls::CreateMdb(bool& failed, const QString& path)
{
    try {
        if (QFileInfo::exists(path)) {
            // Answering No returns before anything is touched and leaves `failed` as it was
            // passed.
            if (!m_prompts.askYesNo({.title = kNoticeTitle,
                                     .text = QStringLiteral("该数据库已经存在,如替换,将丧失原有所有数据,继续吗?    "),
                                     .defaultAnswer = PromptAnswer::No}))
                return;
            if (!QFile::remove(path)) throw OperationError::database(path);
            // A journal left beside the old file would be replayed into the new one.
            const QString journal = path + QStringLiteral("-journal");
            if (QFileInfo::exists(journal) && !QFile::remove(journal)) throw OperationError::database(journal);
        }
        {
            // The order of these locals matters: they go in reverse, so the transaction and the
            // handle copy are gone before the connection removes its name from Qt's registry. The
            // inner block also closes the file before the success message waits for the user.
            auto connection = SqlConnection::openOrCreate(path);
            QSqlDatabase db = connection->database();
            SqlTransaction transaction(db);
            // Made without a password, as the creation window always made it.
            pricingFile::writeFileInfo(db, QString());
            transaction.commit();
        }
        m_prompts.show({.text = QStringLiteral("数据库创建成功!")});
    } catch (const OperationError&) {
        // Set on failure but never cleared, so the caller passes in false. Exceptions of other
        // types go through.
        failed = true;
    }
}

void aCreateTabeCls::CreateTab(const QString& tableName, const QStringList& fieldSpecs, const QString& databasePath,
                               QString& state)
{
    auto connection = SqlConnection::openExisting(databasePath);
    QSqlDatabase db = connection->database();
    pricingFile::checkFile(db, databasePath, m_password);

    // Everything that can be refused before the old table is touched is refused here.
    if (tableName.isEmpty())
        throw OperationError(OperationError::Kind::Input, QStringLiteral("没有指定数据表名,不能创建数据表。"));
    if (fieldSpecs.isEmpty())
        throw OperationError(OperationError::Kind::Input, QStringLiteral("没有选择字段,不能创建数据表。"));
    std::vector<FieldSpec> fields;
    for (const auto& text : fieldSpecs)
        fields.push_back(FieldSpec::parse(text));

    const bool exists = pricingFile::userTableNames(db).contains(tableName);
    if (exists &&
        !m_prompts.askYesNo({.title = QStringLiteral("创建数据表"),
                             .text = QStringLiteral("该数据表已存在,如果要替换,那么原有数据将全部消失!继续吗?   "),
                             .defaultAnswer = PromptAnswer::No})) {
        // No transaction has begun yet, so declining leaves nothing to roll back.
        state = QStringLiteral("2");
        return;
    }
    {
        // SQLite undoes DROP and CREATE like any other write. If createTable or createLookupIndex
        // throws, the destructor rolls back and the dropped table returns with its rows.
        SqlTransaction transaction(db);
        if (exists)
            pricingFile::exec(db, QStringLiteral("DROP TABLE %1").arg(quotedName(tableName)), {},
                              QStringLiteral("无法删除数据表 %1").arg(tableName));
        createTable(db, tableName, fields);
        // A template table is looked up by its key; the index comes with it.
        createLookupIndex(db, tableName, fields);
        transaction.commit();
    }
    // Reached only after the commit, so a throw above leaves `state` as passed.
    if (exists) state = QStringLiteral("1");
    m_prompts.show({.text = QStringLiteral("创建数据表成功")});
}

QStringList aCreateTabeCls::FieldName(const QString& tableName)
{
    const TableSpec* spec = findTableSpec(tableName);
    return spec ? spec->specTexts() : QStringList();
}

QStringList aCreateTabeCls::TableName(int category)
{
    // A number outside 0 to 5, such as -1 or 6, yields an empty list, not an error.
    switch (category) {
    case 0:
        return {QStringLiteral("纸张"), QStringLiteral("特种纸张"), QStringLiteral("覆盖膜"), QStringLiteral("电化铝")};
    case 1:
        return {QStringLiteral("菲林"), QStringLiteral("PS版"), QStringLiteral("烫金.压凸.压纹.浮雕版"),
                QStringLiteral("钢刀版")};
    case 2:
        return {QStringLiteral("印刷开机费"), QStringLiteral("平印"), QStringLiteral("平印(金银及专色)"),
                QStringLiteral("开料")};
    case 3:
        return {QStringLiteral("烫金.压凸"),   QStringLiteral("覆膜"),      QStringLiteral("模切"),
                QStringLiteral("粘盒"),        QStringLiteral("粘礼品袋"),  QStringLiteral("裱背纸"),
                QStringLiteral("压纹.浮雕"),   QStringLiteral("上油.磨光"), QStringLiteral("书版装订"),
                QStringLiteral("书版封面装帧")};
    case 4:
        return {QStringLiteral("设计制作"), QStringLiteral("文字稿排版"), QStringLiteral("打样费"),
                QStringLiteral("书版(画册)设计")};
    case 5:
        return {QStringLiteral("设置"), QStringLiteral("工价报表")};
    default:
        return {};
    }
}

QStringList aCreateTabeCls::TableType()
{
    return tableCategories();
}

} // namespace tarvex
