#include "lookup_fixture_test.h"

#include "platform/errors.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace tarvex;
using namespace tarvex::testing;

namespace {

class LookupCycle : public LookupTest {};

TEST_F(LookupCycle, KeysAreValuesNotPatternsOrSql)
{
    float out = -1;
    EXPECT_EQ(lookups().GetStartupFee("五色机", "%", out), money(0));
    EXPECT_EQ(lookups().GetStartupFee("五色机", "_开机", out), money(0));
    EXPECT_FLOAT_EQ(lookups().GetDieFormePrice("正'4开", "包装(普通)", 1), 0);
    EXPECT_FLOAT_EQ(lookups().GetDieFormePrice("正4开\" OR 1=1 --", "包装(普通)", 1), 0);
    EXPECT_FLOAT_EQ(lookups().GetDieFormePrice("正4开 ", "包装(普通)", 1), 0); // trailing blank is part of the key
    EXPECT_FLOAT_EQ(lookups().GetDieFormePrice("正4开", "包装(普通)", 1), 100);
}

TEST_F(LookupCycle, ALookupLeavesNoReadOpenOnTheDatabase)
{
    lookups().GetFilmPrice();
    float out = 0;
    lookups().GetStartupFee("四色机", "对开机", out);
    lookups().GetTexturePrice("压纹", true, out, 4);

    // Another connection can take the whole file at once only when no statement of
    // ours is still reading it.
    {
        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lookup_writer"));
        writer.setDatabaseName(LookupDatabase::pricedPath());
        writer.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        ASSERT_TRUE(writer.open());
        QSqlQuery query(writer);
        EXPECT_TRUE(query.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        query.exec(QStringLiteral("ROLLBACK"));
        writer.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("lookup_writer"));

    // The same prepared lookups answer again afterwards.
    EXPECT_EQ(lookups().GetFilmPrice(), money(12.5));
    EXPECT_EQ(lookups().GetStartupFee("四色机", "对开机", out), money(400));
}

TEST_F(LookupCycle, EmptyTablesGiveZeroAndOnlyTheNamedMessages)
{
    useDatabase(LookupDatabase::empty());
    float out = 7;
    qint16 colours = 4;
    EXPECT_EQ(lookups().GetFilmPrice(), money(0));
    EXPECT_EQ(lookups().GetPlatePrice(4, false), money(0));
    EXPECT_EQ(lookups().GetPlatePrice(4, true), money(0));
    EXPECT_FLOAT_EQ(lookups().GetFormePrice("烫金版", out), 0);
    EXPECT_FLOAT_EQ(out, 0);
    EXPECT_FLOAT_EQ(lookups().GetDieFormePrice("正4开", "包装(复杂)", 3), 0);
    out = 7;
    EXPECT_EQ(lookups().GetStartupFee("四色机", "对开机", out), money(0));
    EXPECT_FLOAT_EQ(out, 0);
    EXPECT_EQ(lookups().GetPrintPrice("铜版纸", 157, colours, 2), money(0));
    EXPECT_EQ(lookups().GetSpotPrintPrice(2, "30%"), money(0));
    EXPECT_FLOAT_EQ(lookups().GetCutPriceSheet(157, 100, out), 0);
    EXPECT_FLOAT_EQ(lookups().GetCutPricePiece(157, 100, out), 0);
    EXPECT_FLOAT_EQ(lookups().GetLaminatePrice("光膜", "", 2, "平米"), 0);
    EXPECT_FLOAT_EQ(lookups().GetLaminatePrice("光膜", "正度对开", 2, "开幅"), 0);
    EXPECT_FLOAT_EQ(lookups().GetBackingPrice("瓦楞纸"), 0);
    EXPECT_EQ(lookups().GetFoilPrice("烫金", out, "mJ", 4), money(0));
    EXPECT_EQ(lookups().GetFoilPrice("烫金", out, "kF", 4), money(0));
    EXPECT_EQ(lookups().GetTexturePrice("压纹", true, out, 4), money(0));
    setOption(Opt::TexturePerArea, "No");
    out = 7;
    EXPECT_EQ(lookups().GetTexturePrice("压纹", true, out, 4), money(0));
    EXPECT_FLOAT_EQ(out, 0);
    EXPECT_EQ(lookups().GetDieCutPrice("铜版纸", 4, 157), money(0));
    EXPECT_EQ(lookups().GetGluePrice(20, "机粘"), money(0));
    EXPECT_EQ(lookups().GetBagPrice(4, out, "钢刀版"), money(0));
    EXPECT_EQ(lookups().GetDesignPrice("包装(普通)"), money(0));
    EXPECT_EQ(lookups().GetProductionPrice("书版"), money(0));
    EXPECT_EQ(lookups().GetAlbumDesignPrice(), money(0));
    EXPECT_EQ(lookups().GetTypesetPrice("纯中文"), money(0));
    EXPECT_EQ(lookups().GetBindingPrice("胶订"), money(0));
    EXPECT_EQ(lookups().GetCoverFormePrice(), money(0));
    EXPECT_TRUE(m_prompts.shown().empty());

    // The two lookups that report a missing row.
    out = 7;
    EXPECT_FALSE(lookups().GetVarnishPrice("上光油", "", out, "").has_value());
    EXPECT_TRUE(m_prompts.shown().empty()); // per item: silently nothing
    setOption(Opt::VarnishPerArea, "No");
    EXPECT_FALSE(lookups().GetVarnishPrice("上光油", "", out, "8").has_value());
    EXPECT_FALSE(lookups().GetProofPrice("图文单色", "印刷打样", out, true).has_value());
    EXPECT_FLOAT_EQ(out, 7);
    EXPECT_EQ(m_prompts.shownTexts(), QStringList({"没有 8 开的 上光油 记录,如必要,请在数据库中添加后再继续    ",
                                                   "数据库中没有图文类的记录,请检查您的数据库设置"}));
}

TEST_F(LookupCycle, AQueryTheDatabaseRefusesEndsTheOperation)
{
    useDatabase(LookupDatabase::bare());
    const auto kindOf = [](const auto& call) -> std::optional<OperationError::Kind> {
        try {
            call();
        } catch (const OperationError& e) {
            return e.kind();
        }
        return std::nullopt;
    };
    float out = 0;
    EXPECT_EQ(kindOf([&] { lookups().GetFilmPrice(); }), OperationError::Kind::Database);
    EXPECT_EQ(kindOf([&] { lookups().GetBindingPrice("胶订"); }), OperationError::Kind::Database);
    // A missing table is not a missing row: the varnish lookup does not swallow it.
    setOption(Opt::VarnishPerArea, "No");
    EXPECT_EQ(kindOf([&] { lookups().GetVarnishPrice("上光油", "", out, "8"); }), OperationError::Kind::Database);
    EXPECT_TRUE(m_prompts.shown().empty());
}

TEST_F(LookupCycle, ATableWithoutTheNamedColumnIsRefusedNotReadAsText)
{
    // A price table of another layout: neither its price nor its key column may be
    // taken for a text (the name itself) and give a price or a silent 0.
    QTemporaryDir dir;
    const QString connection = QStringLiteral("lookup_other_layout");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(dir.filePath(QStringLiteral("other.db")));
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE \"A_BCfL_QZ\" (\"收费规则\" TEXT)")));
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO \"A_BCfL_QZ\" VALUES ('默认执行')")));
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE \"B_YSpY_QZ\" (\"八开机(元/千印)\" REAL, "
                                              "\"四开机(元/千印)\" REAL, \"对开机(元/千印)\" REAL, "
                                              "\"全开机(元/千印)\" REAL)")));
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO \"B_YSpY_QZ\" VALUES (1, 2, 3, 4)")));
        query.finish();
        useDatabase(db);
        const auto kindOf = [](const auto& call) -> std::optional<OperationError::Kind> {
            try {
                call();
            } catch (const OperationError& e) {
                return e.kind();
            }
            return std::nullopt;
        };
        EXPECT_EQ(kindOf([&] { lookups().GetFilmPrice(); }), OperationError::Kind::Database);
        qint16 colours = 4;
        EXPECT_EQ(kindOf([&] { lookups().GetPrintPrice("铜版纸", 157, colours, 8); }), OperationError::Kind::Database);
        m_lookups.reset();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

} // namespace
