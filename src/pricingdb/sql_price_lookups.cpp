#include "sql_price_lookups.h"

#include "database_file.h"
#include "platform/errors.h"
#include "price_cell.h"
#include "pricing/paper_sheets.h"
#include "schema.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QStringList>
#include <QVariant>
#include <limits>
#include <sqlite3.h>
#include <string>

namespace tarvex {

using num::Money;
using Kind = SqlPriceLookups::Kind;

namespace {

// ---- The price tables as the lookups read them. The names of the tables and columns are
// those of schema_names.h; a lookup chooses among the columns by the name it is asked with.

using namespace columnNames;

// A column chosen by a name the engine passes (a press, a film kind, a finish...).
struct NamedColumn {
    const char16_t* name;
    const QString& column;
};

// A row's item chosen by a name the engine passes.
struct NamedItem {
    const char16_t* name;
    const char16_t* item;
};

// A column chosen by the press class a division number needs.
struct ClassColumn {
    qint16 pressClass;
    const QString& column;
};

// A name of the tables below as text, without copying it: the lookups take names at every call.
QString nameText(const char16_t* name)
{
    return QString::fromRawData(reinterpret_cast<const QChar*>(name),
                                static_cast<qsizetype>(std::char_traits<char16_t>::length(name)));
}

template <typename Entry, std::size_t N> QStringList columnsOf(const Entry (&entries)[N])
{
    QStringList columns;
    for (const Entry& e : entries)
        columns << e.column;
    return columns;
}

template <std::size_t N> std::optional<QString> columnNamed(const NamedColumn (&entries)[N], const QString& name)
{
    for (const NamedColumn& e : entries)
        if (name == QStringView(e.name)) return e.column;
    return std::nullopt;
}

template <std::size_t N> std::optional<QString> itemNamed(const NamedItem (&entries)[N], const QString& name)
{
    for (const NamedItem& e : entries)
        if (name == QStringView(e.name)) return nameText(e.item);
    return std::nullopt;
}

template <std::size_t N> std::optional<QString> columnOfClass(const ClassColumn (&entries)[N], qint16 pressClass)
{
    for (const ClassColumn& e : entries)
        if (pressClass == e.pressClass) return e.column;
    return std::nullopt;
}

const QString kDefaultRule = QStringLiteral("默认执行");

const ClassColumn kPlateColumns[] = {{1, kPlateFull}, {2, kPlateHalf}, {4, kPlateQuarter}, {8, kPlateEighth}};
const QString kCtpPlate = QStringLiteral("CTP版");

// A die-cutting forme costs its start price, an increment per further up and, for some
// product types, a difficulty factor; the table keeps three such column triples.
struct FormeColumns {
    const QString& start;
    const QString& increment;
    const QString& difficulty;
};
const FormeColumns kFormeP{kFormePStart, kFormePIncrement, kFormePDifficulty};
const FormeColumns kFormeJ{kFormeJStart, kFormeJIncrement, kFormeJDifficulty};
const FormeColumns kFormeG{kFormeGStart, kFormeGIncrement, kFormeGDifficulty};
// The triple of each product type, and whether its difficulty applies (gift bags read the
// J triple without it).
struct DieFormeType {
    const char16_t* productType;
    const FormeColumns& columns;
    bool withDifficulty;
};
const DieFormeType kDieFormeTypes[] = {
    {u"包装(普通)", kFormeP, false}, {u"包装(复杂)", kFormeP, true}, {u"包装(酒盒)", kFormeJ, true},
    {u"礼品袋", kFormeJ, false},     {u"不干胶", kFormeG, true},
};

const NamedColumn kStartupColumns[] = {{u"单色机", kStartupOneColour},
                                       {u"双色机", kStartupTwoColours},
                                       {u"四色机", kStartupFourColours},
                                       {u"五色机", kStartupFiveColours},
                                       {u"六色机", kStartupSixColours}};

const ClassColumn kPrintColumns[] = {
    {8, kPrintEighthPress}, {4, kPrintQuarterPress}, {2, kPrintHalfPress}, {1, kPrintFullPress}};
const ClassColumn kSpotPrintColumns[] = {
    {8, kSpotPrintEighth}, {4, kSpotPrintQuarter}, {2, kSpotPrintHalf}, {1, kSpotPrintFull}};

const NamedColumn kLaminateColumns[] = {{u"光膜", kGlossFilm}, {u"亚膜", kMattFilm}, {u"镭射膜", kLaserFilm}};

// The item rows of the per-item varnish table.
const NamedItem kVarnishItems[] = {{u"光油磨光", u"光油+磨光"}, {u"上光油", u"光油"}, {u"上吸塑油", u"吸塑油"},
                                   {u"上UV油", u"UV油"},        {u"磨光", u"磨光"},   {u"局部UV", u"局部UV油"}};
const QString kLargeSpotItem = QStringLiteral("局部UV面积大于15%");
// Varnish and polish in one pass read the varnish and the polish column.
const NamedColumn kVarnishColumns[] = {{u"上光油", kVarnish},          {u"光油磨光", kVarnish},
                                       {u"上吸塑油", kBlisterVarnish}, {u"上UV油", kUvVarnish},
                                       {u"局部UV", kSpotUvVarnish},    {u"磨光", kPolish}};

const NamedColumn kFoilColumns[] = {{u"烫金", kFoilStamping}, {u"压凸", kEmbossing}};
const NamedColumn kTextureColumns[] = {{u"压纹", kTexture}, {u"浮雕", kRelief}};
const QString kMinimumRow = QStringLiteral("最低收费");

// Die cutting: self-adhesive paper has its own column, other paper goes by grammage.
struct GrammageColumn {
    qint16 upTo;
    const QString& column;
};
const GrammageColumn kDieCutColumns[] = {
    {120, kDieCutUpTo120}, {350, kDieCutUpTo350}, {std::numeric_limits<qint16>::max(), kDieCutAbove350}};

const NamedColumn kGlueColumns[] = {{u"手粘", kGlueByHand}, {u"机粘", kGlueByMachine}, {u"单撕", kGlueSingleTear}};

// Design and production by the first two characters of the product type.
const NamedColumn kDesignColumns[] = {{u"包装", kDesignPackaging}, {u"书版", kDesignBook}};

const NamedColumn kProofColumns[] = {{u"喷墨打样", kProofInkjet},
                                     {u"数码打样", kProofDigital},
                                     {u"印刷打样", kProofPress},
                                     {u"印刷打样(专色)", kProofSpot}};

const NamedColumn kTypesetColumns[] = {{u"纯中文", kTypesetChinese},
                                       {u"表格", kTypesetTables},
                                       {u"科技类", kTypesetTechnical},
                                       {u"外文类", kTypesetForeign}};
const NamedColumn kBindingColumns[] = {
    {u"骑马装", kSaddleStitch}, {u"胶订", kPerfectBinding}, {u"平订", kSideStitch}, {u"锁线", kSewn}};

// One kind of query: its table, key columns and every cell the lookups read from it.
struct QuerySpec {
    QString table;
    QStringList keys;
    QStringList cells;
};

// Whether a kind of query finds its row by the table's lookup key, which the template names
// (and indexes), or reads the first row.
enum class Match { FirstRow, ByKey };

QuerySpec specOf(Kind kind)
{
    const auto s = [](const QString& table, Match match, QStringList cells) {
        QuerySpec spec{table, {}, std::move(cells)};
        if (match == Match::ByKey) {
            const TableSpec* templ = findTableSpec(spec.table);
            spec.keys = templ ? templ->lookupKey : QStringList();
            if (spec.keys.isEmpty())
                throw OperationError::database(QStringLiteral("数据表 %1 没有查找价格的关键字段。").arg(spec.table));
        }
        return spec;
    };
    switch (kind) {
    case Kind::Film:
        return s(tableNames::A_BCfL_QZ, Match::FirstRow, {kFilmPerPage});
    case Kind::PlateFirst:
        return s(tableNames::B_BCpS_QZ, Match::FirstRow, columnsOf(kPlateColumns));
    case Kind::PlateByKind:
        return s(tableNames::B_BCpS_QZ, Match::ByKey, columnsOf(kPlateColumns));
    case Kind::Forme:
        return s(tableNames::C_BCABC_QZ, Match::ByKey, {kCharge, kMinimum});
    case Kind::DieForme: {
        QStringList cells{kHandMadePercent};
        for (const FormeColumns* c : {&kFormeP, &kFormeJ, &kFormeG})
            cells << c->start << c->increment << c->difficulty;
        return s(tableNames::G_BCGd_QZ, Match::ByKey, cells);
    }
    case Kind::Startup:
        return s(tableNames::A_YSkJ_QZ, Match::ByKey, columnsOf(kStartupColumns) << kIncludedImpressions);
    case Kind::Print:
        return s(tableNames::B_YSpY_QZ, Match::ByKey, columnsOf(kPrintColumns));
    case Kind::SpotPrint:
        return s(tableNames::C_YStY_QZ, Match::ByKey, columnsOf(kSpotPrintColumns));
    case Kind::Cut:
        return s(tableNames::D_YSkL_QZ, Match::ByKey, {kCutPerSheet, kCutPerPiece, kMinimum});
    case Kind::LaminatePerArea:
        return s(tableNames::B_GJfM2_QZ, Match::FirstRow, columnsOf(kLaminateColumns) << kThickFilmPercent);
    case Kind::LaminateBySize:
        return s(tableNames::B_GJfM_QZ, Match::ByKey, columnsOf(kLaminateColumns) << kThickFilmPercent);
    case Kind::Backing:
        return s(tableNames::F_GJbB_QZ, Match::ByKey, {kBackingPerSquareMetre, kBackingWithMaterial});
    case Kind::VarnishPerItem:
        return s(tableNames::H_GJsY_QZ, Match::ByKey, {kCharge, kMinimum});
    case Kind::VarnishBySize: {
        QStringList cells = columnsOf(kVarnishColumns);
        cells.removeDuplicates();
        return s(tableNames::H_GJsY2_QZ, Match::ByKey, cells << kLargeSpotPercent << kMinimum);
    }
    case Kind::FoilPerItem:
        return s(tableNames::A_GJtJ2_QZ, Match::ByKey, {kFinishCharge, kMinimum});
    case Kind::FoilBySize:
        return s(tableNames::A_GJtJ3_QZ, Match::ByKey, columnsOf(kFoilColumns) << kMinimum);
    case Kind::TexturePerItem:
        return s(tableNames::G_GJyW2_QZ, Match::ByKey, {kCharge, kMinimum});
    case Kind::TextureBySize:
        return s(tableNames::G_GJyW_QZ, Match::ByKey, columnsOf(kTextureColumns));
    case Kind::DieCut:
        return s(tableNames::C_GJmQ2_QZ, Match::ByKey, columnsOf(kDieCutColumns) << kDieCutSelfAdhesive);
    case Kind::Glue:
        return s(tableNames::D_GJnH_QZ, Match::ByKey, columnsOf(kGlueColumns));
    case Kind::Bag:
        return s(tableNames::E_GJlP_QZ, Match::ByKey, {kBagForme, kBagMaking, kMinimum});
    case Kind::DesignProduction:
        return s(tableNames::A_YQsj_QZ, Match::ByKey, columnsOf(kDesignColumns) << kDesignAdvertising);
    case Kind::AlbumDesign:
        return s(tableNames::D_YQSJpic_QZ, Match::ByKey, {kCharge});
    case Kind::Proof:
        return s(tableNames::C_YQpic_QZ, Match::ByKey, columnsOf(kProofColumns) << kProofFilm << kSingleColourShare);
    case Kind::Typeset:
        return s(tableNames::B_YQtxt_QZ, Match::FirstRow, columnsOf(kTypesetColumns));
    case Kind::Binding:
        return s(tableNames::A_SbzD_QZ, Match::FirstRow, columnsOf(kBindingColumns));
    case Kind::CoverForme:
        return s(tableNames::B_SbFm_QZ, Match::FirstRow, {kCoverForme});
    case Kind::Count:
        break;
    }
    return {};
}

// Brackets, not double quotes: SQLite takes a double-quoted name that no column has for
// a text, so a table of another layout would price silently instead of being refused.
QString quoted(const QString& name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

// Keys match as a whole text, ignoring letter case (the price tables were keyed through
// case-blind matching), never as a pattern: "局部UV面积大于15%" must not find "...150%".
QString selectFirst(const QuerySpec& spec)
{
    QStringList cols;
    for (const QString& c : spec.cells)
        cols << quoted(c);
    QString sql =
        QStringLiteral("SELECT ") + cols.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + quoted(spec.table);
    QStringList conditions;
    for (const QString& k : spec.keys)
        conditions << quoted(k) + QStringLiteral(" = ? COLLATE NOCASE");
    if (!conditions.isEmpty()) sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    // The row entered first wins where several match.
    return sql + QStringLiteral(" ORDER BY rowid LIMIT 1");
}

// ---- Size classes and bands that key the rows: the first band whose upper bound the
// figure does not pass.

template <typename T> struct Band {
    T upTo;
    const char16_t* name;
};

template <typename T, std::size_t N> QString bandOf(const Band<T> (&bands)[N], T value)
{
    for (const Band<T>& b : bands)
        if (value <= b.upTo) return nameText(b.name);
    return {};
}

constexpr qint16 kAnyDivision = std::numeric_limits<qint16>::max();

// Size-class rows of the finishing tables by division number (开). The rows are spelled
// differently per table, and none of them has a row for 0 and below.
const Band<qint16> kFoilTextureRows[] = {{1, u"全开"}, {3, u"2-3开"}, {7, u"4-7开"}, {kAnyDivision, u"8开以上"}};
const Band<qint16> kDieCutRows[] = {{1, u"全开"}, {3, u"2-3开"}, {7, u"4-7开"}, {kAnyDivision, u"8开及以上"}};
const Band<qint16> kBagRows[] = {{1, u"全开"}, {3, u"2-3开"}, {4, u"4开"}, {6, u"5-6开"}, {kAnyDivision, u"<=6开"}};

template <std::size_t N> QString sizeClassOf(const Band<qint16> (&rows)[N], qint16 division)
{
    return division < 1 ? QString() : bandOf(rows, division);
}

// Box gluing by pieces per sheet, which need not be whole.
const Band<double> kGlueRows[] = {
    {16, u"16开以下"}, {32, u"17-32开"}, {64, u"33-64开"}, {std::numeric_limits<double>::infinity(), u"大于64开"}};
const Band<qint16> kCutBands[] = {{119, u"小于120克"}, {200, u"120-200克"}, {kAnyDivision, u"大于200克"}};

} // namespace

// ---- A row found, read cell by cell.

// A row the lookup found: its cells in the order its query names them, with the table and key a
// message about one of its cells names.
class SqlPriceRow {
  public:
    SqlPriceRow(QVariantList cells, const QStringList& columns, QString table, QVariantList keys)
        : m_cells(std::move(cells)), m_columns(columns), m_table(std::move(table)), m_keys(std::move(keys))
    {
    }

    // A cell that makes the price: nothing when it is empty. One that cannot be a price (a text
    // that is not a number, a number below 0 or not finite) ends the calculation with a sentence
    // that says where it stands.
    std::optional<double> number(const QString& column) const
    {
        return priceCell::figureOf(cell(column), m_table, m_keys, column);
    }
    std::optional<Money> money(const QString& column) const
    {
        const auto n = number(column);
        return n ? std::optional(Money::fromDouble(*n)) : std::nullopt;
    }
    std::optional<float> single(const QString& column) const
    {
        const auto n = number(column);
        return n ? std::optional(num::toSingle(*n)) : std::nullopt;
    }
    // A cell that only adjusts a price (a minimum charge, a surcharge, a threshold): empty is 0.
    float adjustment(const QString& column) const { return single(column).value_or(0.0f); }
    QString text(const QString& column) const { return cell(column).toString(); }
    // The refusal of a text cell whose figure, read from it, is below 0.
    OperationError belowZero(const QString& column) const
    {
        return priceCell::unusable(m_table, m_keys, column, text(column), true);
    }

  private:
    // Read by position: a record built for the names would cost each lookup more than its query.
    QVariant cell(const QString& column) const { return m_cells.value(m_columns.indexOf(column)); }

    QVariantList m_cells;
    const QStringList& m_columns;
    QString m_table;
    QVariantList m_keys;
};

SqlPriceLookups::SqlPriceLookups(QSqlDatabase db, PromptService& prompts, const OptionArray& options)
    : m_db(std::move(db)), m_prompts(prompts), m_options(options)
{
}

SqlPriceLookups::~SqlPriceLookups()
{
    commitReading();
    releaseStatements();
}

void SqlPriceLookups::beginReading()
{
    // A deferred transaction locks nothing until the first lookup reads. It cannot be opened
    // inside a transaction the connection already has; the lookups then read in that one.
    if (m_readings++ == 0) m_inTransaction = m_db.transaction();
}

void SqlPriceLookups::endReading() noexcept
{
    if (m_readings > 0 && --m_readings == 0) commitReading();
}

void SqlPriceLookups::commitReading() noexcept
{
    if (!m_inTransaction) return;
    m_inTransaction = false;
    // A read has nothing to keep; should the commit fail, the rollback still drops the lock.
    if (!m_db.commit()) m_db.rollback();
}

void SqlPriceLookups::tell(const PromptRequest& request)
{
    const bool resume = m_inTransaction;
    commitReading();
    m_prompts.show(request);
    if (resume && m_readings > 0) m_inTransaction = m_db.transaction();
}

SqlPriceLookups::PreparedQuery& SqlPriceLookups::queryOf(Kind kind)
{
    auto& slot = m_queries[static_cast<size_t>(kind)];
    if (!slot) {
        QuerySpec spec = specOf(kind);
        const QString sql = selectFirst(spec);
        slot.emplace(std::move(spec.table), std::move(spec.cells), sql);
    }
    return *slot;
}

std::optional<SqlPriceRow> SqlPriceLookups::firstRow(Kind kind, const QVariantList& keys)
{
    PreparedQuery& prepared = queryOf(kind);
    if (sqlite3* handle = connectionHandle()) return firstRowOf(prepared, handle, keys);

    // Through the driver when its connection cannot be reached: it tells what is wrong.
    if (!prepared.query) {
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        if (!query.prepare(prepared.sql))
            throw pricingFile::refused(QStringLiteral("无法读取数据表 %1 的价格").arg(prepared.table),
                                       query.lastError(), m_db);
        prepared.query = std::move(query);
    }
    QSqlQuery& query = *prepared.query;
    for (int i = 0; i < keys.size(); ++i)
        query.bindValue(i, keys[i]);
    if (!query.exec()) {
        const QSqlError error = query.lastError();
        query.finish();
        throw pricingFile::refused(QStringLiteral("无法读取数据表 %1 的价格").arg(prepared.table), error, m_db);
    }
    std::optional<SqlPriceRow> row;
    if (query.next()) {
        QVariantList cells;
        cells.reserve(prepared.cells.size());
        for (int i = 0; i < prepared.cells.size(); ++i)
            cells << query.value(i);
        row.emplace(std::move(cells), prepared.cells, prepared.table, keys);
    }
    // Release the statement at once: the next lookup (or a schema change by the
    // editor) must not find it still reading.
    query.finish();
    return row;
}

sqlite3* SqlPriceLookups::connectionHandle()
{
    sqlite3* const current = connectionOfDriver();
    if (current != m_connection) {
        releaseStatements();
        m_connection = current;
    }
    return current;
}

void SqlPriceLookups::releaseStatements() noexcept
{
    bool held = false;
    for (auto& slot : m_queries) {
        if (!slot || !slot->statement) continue;
        sqlite3_finalize(slot->statement);
        slot->statement = nullptr;
        held = true;
    }
    // The driver lets go of a connection that our statements still held open: it is ours to close.
    if (held && m_connection && connectionOfDriver() != m_connection) sqlite3_close(m_connection);
}

sqlite3* SqlPriceLookups::connectionOfDriver() const
{
    return m_db.isOpen() ? pricingFile::engineHandle(m_db) : nullptr;
}

namespace {

// The engine's refusal as the driver words it, so that its reason reads the same either way.
QSqlError statementError(sqlite3* connection, const char* what, QSqlError::ErrorType type, int code)
{
    return QSqlError(QString::fromLatin1(what), QString(reinterpret_cast<const QChar*>(sqlite3_errmsg16(connection))),
                     type, QString::number(code));
}

// Binds a key as the driver binds a value: null texts as NULL, numbers by their type, the
// rest as their text.
int bindKey(sqlite3_stmt* statement, int index, const QVariant& key)
{
    const int type = key.typeId();
    if (key.isNull() || (type == QMetaType::QString && static_cast<const QString*>(key.constData())->isNull()) ||
        (type == QMetaType::QByteArray && static_cast<const QByteArray*>(key.constData())->isNull()))
        return sqlite3_bind_null(statement, index);
    switch (type) {
    case QMetaType::QByteArray: {
        const QByteArray& bytes = *static_cast<const QByteArray*>(key.constData());
        return sqlite3_bind_blob(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::Int:
    case QMetaType::Bool:
        return sqlite3_bind_int(statement, index, key.toInt());
    case QMetaType::Double:
        return sqlite3_bind_double(statement, index, key.toDouble());
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(statement, index, key.toLongLong());
    case QMetaType::QString: {
        const QString& text = *static_cast<const QString*>(key.constData());
        return sqlite3_bind_text16(statement, index, text.utf16(), int(text.size() * sizeof(QChar)), SQLITE_STATIC);
    }
    default: {
        const QString text = key.toString();
        return sqlite3_bind_text16(statement, index, text.utf16(), int(text.size() * sizeof(QChar)), SQLITE_TRANSIENT);
    }
    }
}

// A cell as the driver reads it: blobs as bytes, whole numbers as 64-bit integers, reals as
// doubles, NULL as a null text, anything else as its text.
QVariant cellOf(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                          sqlite3_column_bytes(statement, column));
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    default:
        return QString(reinterpret_cast<const QChar*>(sqlite3_column_text16(statement, column)),
                       sqlite3_column_bytes16(statement, column) / qsizetype(sizeof(QChar)));
    }
}

} // namespace

// The lookup on the driver's own connection, its statement prepared once: a lookup costs the
// engine's search and no more, which matters in a calculation that asks twenty of them.
std::optional<SqlPriceRow> SqlPriceLookups::firstRowOf(PreparedQuery& prepared, sqlite3* connection,
                                                       const QVariantList& keys)
{
    const auto refused = [&](const char* what, QSqlError::ErrorType type, int code) {
        return pricingFile::refused(QStringLiteral("无法读取数据表 %1 的价格").arg(prepared.table),
                                    statementError(connection, what, type, code), m_db);
    };
    if (!prepared.statement) {
        const int code = sqlite3_prepare_v3(connection, prepared.sql.toUtf8().constData(), -1,
                                            SQLITE_PREPARE_PERSISTENT, &prepared.statement, nullptr);
        if (code != SQLITE_OK) {
            sqlite3_finalize(prepared.statement);
            prepared.statement = nullptr;
            throw refused("Unable to execute statement", QSqlError::StatementError, code);
        }
    }
    sqlite3_stmt* statement = prepared.statement;
    // Released on every way out: the next lookup (or a schema change by the editor) must not
    // find it still reading, and a bound text must not outlive its key.
    struct Release {
        sqlite3_stmt* statement;
        ~Release()
        {
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
        }
    } release{statement};

    if (sqlite3_bind_parameter_count(statement) != keys.size())
        throw pricingFile::refused(
            QStringLiteral("无法读取数据表 %1 的价格").arg(prepared.table),
            QSqlError(QStringLiteral("Parameter count mismatch"), QString(), QSqlError::StatementError), m_db);
    for (int i = 0; i < keys.size(); ++i)
        if (const int code = bindKey(statement, i + 1, keys[i]); code != SQLITE_OK)
            throw refused("Unable to bind parameters", QSqlError::StatementError, code);

    const int step = sqlite3_step(statement);
    if (step == SQLITE_DONE) return std::nullopt;
    if (step != SQLITE_ROW) {
        const int code = step == SQLITE_ERROR || step == SQLITE_CONSTRAINT ? sqlite3_reset(statement) : step;
        throw refused("Unable to fetch row", QSqlError::ConnectionError, code);
    }
    QVariantList cells;
    cells.reserve(prepared.cells.size());
    for (int i = 0; i < prepared.cells.size(); ++i)
        cells << cellOf(statement, i);
    return SqlPriceRow(std::move(cells), prepared.cells, prepared.table, keys);
}

std::optional<Money> SqlPriceLookups::moneyCell(Kind kind, const QVariantList& keys,
                                                const std::optional<QString>& column)
{
    if (!column) return std::nullopt;
    const auto row = firstRow(kind, keys);
    return row ? row->money(*column) : std::nullopt;
}

std::optional<FoundPrice> SqlPriceLookups::pricedRow(Kind kind, const QVariantList& keys, const QString& priceColumn)
{
    const auto row = firstRow(kind, keys);
    if (!row) return std::nullopt;
    const auto price = row->money(priceColumn);
    if (!price) return std::nullopt;
    return FoundPrice{*price, row->adjustment(kMinimum)};
}

void SqlPriceLookups::reportMissingClass(qint16 division, const QString& missingTail)
{
    tell({.title = kNoticeTitle,
          .text = QStringLiteral("找不到") + QString::number(paperSheets::PressClassOf(division)) + missingTail,
          .icon = PromptIcon::Critical});
}

// Films, plates and formes.

std::optional<Money> SqlPriceLookups::GetFilmPrice()
{
    return moneyCell(Kind::Film, {}, kFilmPerPage);
}

std::optional<Money> SqlPriceLookups::GetPlatePrice(qint16 division, bool ctp)
{
    const auto column = columnOfClass(kPlateColumns, paperSheets::PressClassOf(division));
    if (!column) {
        reportMissingClass(division, QStringLiteral("开的PS版记录    "));
        return Money();
    }
    // A PS plate is priced from the first row, whatever plate kind it names.
    return ctp ? moneyCell(Kind::PlateByKind, {kCtpPlate}, column) : moneyCell(Kind::PlateFirst, {}, column);
}

std::optional<FoundPrice> SqlPriceLookups::GetFormePrice(const QString& item)
{
    const auto row = firstRow(Kind::Forme, {item, kDefaultRule});
    const auto perCm2 = row ? row->single(kCharge) : std::nullopt;
    if (!perCm2) return std::nullopt;
    return FoundPrice{Money::fromSingle(*perCm2), row->adjustment(kMinimum)};
}

std::optional<Money> SqlPriceLookups::GetDieFormePrice(const QString& sheetSize, const QString& productType, qint16 ups)
{
    const DieFormeType* type = nullptr;
    for (const DieFormeType& t : kDieFormeTypes)
        if (productType == QStringView(t.productType)) type = &t;
    if (!type) return std::nullopt;
    const auto row = firstRow(Kind::DieForme, {sheetSize});
    if (!row) return std::nullopt;

    const auto start = row->single(type->columns.start);
    const auto increment = row->single(type->columns.increment);
    if (!start || !increment) return std::nullopt;
    float price = *start + *increment * (static_cast<float>(ups) - 1.0f);
    if (type->withDifficulty) {
        const auto difficulty = row->single(type->columns.difficulty);
        if (!difficulty) return std::nullopt;
        price = price * *difficulty;
    }
    if (m_options.isNo(Opt::MachineGluing)) {
        const auto handMadePercent = row->single(kHandMadePercent);
        if (!handMadePercent) return std::nullopt;
        price = *handMadePercent / 100.0f * price;
    }
    return Money::fromSingle(price);
}

// Printing and cutting.

std::optional<StartupFee> SqlPriceLookups::GetStartupFee(const QString& pressColours, const QString& pressSize)
{
    const auto column = columnNamed(kStartupColumns, pressColours);
    const auto row = column ? firstRow(Kind::Startup, {pressSize}) : std::nullopt;
    const auto fee = row ? row->money(*column) : std::nullopt;
    if (!fee) return std::nullopt;
    return StartupFee{*fee, row->adjustment(kIncludedImpressions)};
}

std::optional<Money> SqlPriceLookups::GetPrintPrice(const QString& paperKind, qint16 grammage, qint16 colours,
                                                    qint16 division)
{
    const auto column = columnOfClass(kPrintColumns, paperSheets::PressClassOf(division));
    if (!column) {
        reportMissingClass(division, QStringLiteral("开的印刷费记录    "));
        return Money();
    }
    const QString rowName = PrintRowName(paperKind, grammage, colours);
    if (rowName.isEmpty()) return std::nullopt;
    return moneyCell(Kind::Print, {rowName}, column);
}

std::optional<Money> SqlPriceLookups::GetSpotPrintPrice(qint16 division, const QString& coveredArea)
{
    const auto column = columnOfClass(kSpotPrintColumns, paperSheets::PressClassOf(division));
    if (!column) {
        reportMissingClass(division, QStringLiteral("开的专色印刷费记录    "));
        return Money();
    }
    return moneyCell(Kind::SpotPrint, {coveredArea}, column);
}

std::optional<FoundPrice> SqlPriceLookups::cutPrice(qint16 grammage, qint16 count, const QString& column)
{
    const auto row = firstRow(Kind::Cut, {bandOf(kCutBands, grammage)});
    const auto perCut = row ? row->single(column) : std::nullopt;
    if (!perCut) return std::nullopt;
    return FoundPrice{Money::fromSingle(*perCut * static_cast<float>(count)), row->adjustment(kMinimum)};
}

std::optional<FoundPrice> SqlPriceLookups::GetCutPriceSheet(qint16 grammage, qint16 count)
{
    return cutPrice(grammage, count, kCutPerSheet);
}

std::optional<FoundPrice> SqlPriceLookups::GetCutPricePiece(qint16 grammage, qint16 count)
{
    return cutPrice(grammage, count, kCutPerPiece);
}

// Finishing.

std::optional<Money> SqlPriceLookups::GetLaminatePrice(const QString& filmKind, const QString& size, float thickness,
                                                       PriceTable table)
{
    const auto column = columnNamed(kLaminateColumns, filmKind);
    if (!column) return std::nullopt;
    const auto row =
        table == PriceTable::PerArea ? firstRow(Kind::LaminatePerArea) : firstRow(Kind::LaminateBySize, {size});
    const auto price = row ? row->single(*column) : std::nullopt;
    if (!price) return std::nullopt;
    // Film of exactly 1.8 is still standard thickness.
    if (thickness > 1.8f) return Money::fromSingle(*price * (1.0f + row->adjustment(kThickFilmPercent) / 100.0f));
    return Money::fromSingle(*price);
}

std::optional<Money> SqlPriceLookups::GetBackingPrice(const QString& backingKind)
{
    const bool corrugated = backingKind == QStringLiteral("瓦楞纸");
    const auto row = firstRow(Kind::Backing, {corrugated ? QStringLiteral("瓦楞类") : QStringLiteral("版纸类")});
    const bool withMaterial = corrugated && m_options.isYes(Opt::CorrugatedIncluded);
    const auto price = row ? row->single(withMaterial ? kBackingWithMaterial : kBackingPerSquareMetre) : std::nullopt;
    return price ? std::optional(Money::fromSingle(*price)) : std::nullopt;
}

std::optional<FoundPrice> SqlPriceLookups::GetVarnishPrice(const QString& finish, bool largeSpotArea,
                                                           const QString& size)
{
    if (!m_options.isYes(Opt::VarnishPerArea)) return varnishBySize(finish, largeSpotArea, size);
    // Spot UV over 15 % of the sheet has a row of its own, whatever the finish is called.
    const auto item = largeSpotArea ? std::optional(kLargeSpotItem) : itemNamed(kVarnishItems, finish);
    if (!item) return std::nullopt;
    return pricedRow(Kind::VarnishPerItem, {*item}, kCharge);
}

std::optional<FoundPrice> SqlPriceLookups::varnishBySize(const QString& finish, bool largeSpotArea, const QString& size)
{
    // The by-size table has its own message for a price it lacks; the row then costs 0.
    const auto reported = [&]() -> std::optional<FoundPrice> {
        tell({.title = kNoticeTitle,
              .text = QStringLiteral("没有 ") + size + QStringLiteral(" 开的 ") + finish +
                      QStringLiteral(" 记录,如必要,请在数据库中添加后再继续    "),
              .icon = PromptIcon::Critical});
        return FoundPrice{};
    };

    const auto column = columnNamed(kVarnishColumns, finish);
    const auto row = column ? firstRow(Kind::VarnishBySize, {size}) : std::nullopt;
    const auto price = row ? row->single(*column) : std::nullopt;
    if (!price) return reported();
    Money charge = Money::fromSingle(*price);
    if (finish == QStringLiteral("局部UV") && largeSpotArea) {
        charge = Money::fromSingle(*price * (1.0f + row->adjustment(kLargeSpotPercent) / 100.0f));
    } else if (finish == QStringLiteral("光油磨光")) {
        // Varnish and polish in one pass are charged as both.
        const auto polish = row->money(kPolish);
        if (!polish) return reported();
        charge += *polish;
    }
    return FoundPrice{charge, row->adjustment(kMinimum)};
}

std::optional<FoundPrice> SqlPriceLookups::GetFoilPrice(const QString& item, PriceTable table, qint16 division)
{
    if (table == PriceTable::PerArea) return pricedRow(Kind::FoilPerItem, {item}, kFinishCharge);
    const auto column = columnNamed(kFoilColumns, item);
    const QString sizeClass = sizeClassOf(kFoilTextureRows, division);
    if (!column || sizeClass.isEmpty()) return std::nullopt;
    return pricedRow(Kind::FoilBySize, {sizeClass}, *column);
}

std::optional<FoundPrice> SqlPriceLookups::GetTexturePrice(const QString& item, bool wholeSheet, qint16 division)
{
    if (m_options.isYes(Opt::TexturePerArea))
        return pricedRow(Kind::TexturePerItem, {item, wholeSheet ? QStringLiteral("整版") : QStringLiteral("局部")},
                         kCharge);

    const auto column = columnNamed(kTextureColumns, item);
    const QString sizeClass = sizeClassOf(kFoilTextureRows, division);
    if (!column || sizeClass.isEmpty()) return std::nullopt;
    const auto price = moneyCell(Kind::TextureBySize, {sizeClass}, column);
    if (!price) return std::nullopt;
    // The by-size table keeps its minimum charges in a row of their own.
    const auto minimumRow = firstRow(Kind::TextureBySize, {kMinimumRow});
    return FoundPrice{*price, minimumRow ? minimumRow->adjustment(*column) : 0.0f};
}

std::optional<Money> SqlPriceLookups::GetDieCutPrice(const QString& paperKind, qint16 division, qint16 grammage)
{
    std::optional<QString> column;
    if (paperKind == QStringLiteral("不干胶纸")) column = kDieCutSelfAdhesive;
    for (const GrammageColumn& c : kDieCutColumns)
        if (!column && grammage <= c.upTo) column = c.column;
    const QString sizeClass = sizeClassOf(kDieCutRows, division);
    if (sizeClass.isEmpty()) return std::nullopt;
    return moneyCell(Kind::DieCut, {sizeClass}, column);
}

std::optional<Money> SqlPriceLookups::GetGluePrice(double division, const QString& method)
{
    return moneyCell(Kind::Glue, {bandOf(kGlueRows, division)}, columnNamed(kGlueColumns, method));
}

std::optional<FoundPrice> SqlPriceLookups::GetBagPrice(qint16 division, const QString& item)
{
    const QString sizeClass = sizeClassOf(kBagRows, division);
    if (sizeClass.isEmpty()) return std::nullopt;
    return pricedRow(Kind::Bag, {sizeClass}, item == QStringLiteral("钢刀版") ? kBagForme : kBagMaking);
}

// Prepress and binding.

std::optional<Money> SqlPriceLookups::designOrProduction(const QString& project, const QString& productType)
{
    const QString column = columnNamed(kDesignColumns, productType.left(2)).value_or(kDesignAdvertising);
    return moneyCell(Kind::DesignProduction, {project, kDefaultRule}, column);
}

std::optional<Money> SqlPriceLookups::GetDesignPrice(const QString& productType)
{
    return designOrProduction(QStringLiteral("设计"), productType);
}

std::optional<Money> SqlPriceLookups::GetProductionPrice(const QString& productType)
{
    return designOrProduction(QStringLiteral("制作"), productType);
}

std::optional<Money> SqlPriceLookups::GetAlbumDesignPrice()
{
    return moneyCell(Kind::AlbumDesign, {kDefaultRule}, kCharge);
}

std::optional<ProofPrice> SqlPriceLookups::GetProofPrice(const QString& proofItem, const QString& proofType,
                                                         bool singleColour)
{
    const QString key = proofItem == QStringLiteral("图文单色") ? QStringLiteral("图文类") : proofItem;
    const auto row = firstRow(Kind::Proof, {key});
    if (!row) {
        tell({.text = QStringLiteral("数据库中没有") + key + QStringLiteral("的记录,请检查您的数据库设置")});
        return ProofPrice{};
    }
    const auto column = columnNamed(kProofColumns, proofType);
    const auto found = column ? row->money(*column) : std::nullopt;
    if (!found) return std::nullopt;

    Money price = *found;
    if (singleColour) {
        // The share is written as "60%"; without the sign the full price applies.
        const QString share = row->text(kSingleColourShare);
        if (!share.isEmpty() && share.endsWith(QLatin1Char('%'))) {
            const double fraction = num::leadingNumber(share.left(share.indexOf(QLatin1Char('%')))) / 100.0;
            if (fraction < 0.0) throw row->belowZero(kSingleColourShare);
            price = Money::fromDouble(num::roundHalfEven(price.toDouble() * fraction, 2));
        }
    }
    return ProofPrice{price, row->adjustment(kProofFilm)};
}

std::optional<Money> SqlPriceLookups::GetTypesetPrice(const QString& textClass)
{
    return moneyCell(Kind::Typeset, {}, columnNamed(kTypesetColumns, textClass));
}

std::optional<Money> SqlPriceLookups::GetBindingPrice(const QString& binding)
{
    return moneyCell(Kind::Binding, {}, columnNamed(kBindingColumns, binding));
}

std::optional<Money> SqlPriceLookups::GetCoverFormePrice()
{
    return moneyCell(Kind::CoverForme, {}, kCoverForme);
}

} // namespace tarvex
