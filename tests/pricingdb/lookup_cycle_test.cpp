#include "lookup_fixture_test.h"

#include "platform/errors.h"
#include "pricingdb/price_cell.h"
#include "support/error_kind.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cmath>
#include <functional>

using namespace tarvex;
using namespace tarvex::testing;

namespace {

// The descriptors this process holds open on the file at `path`.
int openDescriptorsOn(const QString& path)
{
    const QString file = QFileInfo(path).canonicalFilePath();
    int count = 0;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo& fd : descriptors.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        if (fd.symLinkTarget() == file) ++count;
    return count;
}

class LookupCycle : public LookupTest {
  protected:
    // Lets the lookups read a file made here by hand, as another program might have left it.
    void useHandMadeFile(std::initializer_list<const char*> statements)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kHandMade);
        db.setDatabaseName(m_folder.filePath(QStringLiteral("hand_made.db")));
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        for (const char* sql : statements)
            ASSERT_TRUE(query.exec(QString::fromUtf8(sql))) << sql;
        query.finish();
        useDatabase(db);
    }

    void TearDown() override
    {
        m_lookups.reset();
        if (!QSqlDatabase::contains(kHandMade)) return;
        QSqlDatabase::database(kHandMade, false).close();
        QSqlDatabase::removeDatabase(kHandMade);
    }

    const QString kHandMade = QStringLiteral("lookup_hand_made");
    QTemporaryDir m_folder;
};

TEST_F(LookupCycle, KeysAreValuesNotPatternsOrSql)
{
    const std::optional<StartupFee> noFee;
    EXPECT_EQ(lookups().GetStartupFee("五色机", "%"), noFee);
    EXPECT_EQ(lookups().GetStartupFee("五色机", "_开机"), noFee);
    EXPECT_EQ(lookups().GetDieFormePrice("正'4开", "包装(普通)", 1), noPrice);
    EXPECT_EQ(lookups().GetDieFormePrice("正4开\" OR 1=1 --", "包装(普通)", 1), noPrice);
    EXPECT_EQ(lookups().GetDieFormePrice("正4开 ", "包装(普通)", 1), noPrice); // trailing blank is part of the key
    EXPECT_EQ(lookups().GetDieFormePrice("正4开", "包装(普通)", 1), money(100));
}

TEST_F(LookupCycle, ALookupLeavesNoReadOpenOnTheDatabase)
{
    (void)lookups().GetFilmPrice();
    (void)lookups().GetStartupFee("四色机", "对开机");
    (void)lookups().GetTexturePrice("压纹", true, 4);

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
    EXPECT_EQ(lookups().GetStartupFee("四色机", "对开机"), (StartupFee{money(400), 3}));
}

TEST_F(LookupCycle, ALibraryClosedAndOpenedAgainIsReadAsItIsNowWithNothingLeftOnTheOldFile)
{
    const QStringList film = {QStringLiteral("CREATE TABLE [A_BCfL_QZ] ([元/P(16开)] REAL)"),
                              QStringLiteral("INSERT INTO [A_BCfL_QZ] VALUES (%1)")};
    useHandMadeFile({"CREATE TABLE [A_BCfL_QZ] ([元/P(16开)] REAL)", "INSERT INTO [A_BCfL_QZ] VALUES (12.5)"});
    EXPECT_EQ(lookups().GetFilmPrice(), money(12.5));
    QSqlDatabase db = QSqlDatabase::database(kHandMade, false);
    const QString first = db.databaseName();

    // Closed under the lookups: the next one is refused, and the file is let go.
    db.close();
    EXPECT_EQ(errorKindOf([&] { (void)lookups().GetFilmPrice(); }), OperationError::Kind::Database);
    EXPECT_EQ(openDescriptorsOn(first), 0);

    // Opened on another file: the lookups read that one.
    db.setDatabaseName(m_folder.filePath(QStringLiteral("second.db")));
    ASSERT_TRUE(db.open());
    QSqlQuery query(db);
    ASSERT_TRUE(query.exec(film[0]));
    ASSERT_TRUE(query.exec(film[1].arg(20)));
    query.finish();
    EXPECT_EQ(lookups().GetFilmPrice(), money(20));
    EXPECT_EQ(openDescriptorsOn(first), 0);
}

TEST_F(LookupCycle, EmptyTablesGiveNothingAndOnlyTheNamedMessages)
{
    useDatabase(LookupDatabase::empty());
    EXPECT_EQ(lookups().GetFilmPrice(), noPrice);
    EXPECT_EQ(lookups().GetPlatePrice(4, false), noPrice);
    EXPECT_EQ(lookups().GetPlatePrice(4, true), noPrice);
    EXPECT_EQ(lookups().GetFormePrice("烫金版"), noRow);
    EXPECT_EQ(lookups().GetDieFormePrice("正4开", "包装(复杂)", 3), noPrice);
    EXPECT_EQ(lookups().GetStartupFee("四色机", "对开机"), std::optional<StartupFee>());
    EXPECT_EQ(lookups().GetPrintPrice("铜版纸", 157, 4, 2), noPrice);
    EXPECT_EQ(lookups().GetSpotPrintPrice(2, "30%"), noPrice);
    EXPECT_EQ(lookups().GetCutPriceSheet(157, 100), noRow);
    EXPECT_EQ(lookups().GetCutPricePiece(157, 100), noRow);
    EXPECT_EQ(lookups().GetLaminatePrice("光膜", "", 2, PriceTable::PerArea), noPrice);
    EXPECT_EQ(lookups().GetLaminatePrice("光膜", "正度对开", 2, PriceTable::BySheetSize), noPrice);
    EXPECT_EQ(lookups().GetBackingPrice("瓦楞纸"), noPrice);
    EXPECT_EQ(lookups().GetFoilPrice("烫金", PriceTable::PerArea, 4), noRow);
    EXPECT_EQ(lookups().GetFoilPrice("烫金", PriceTable::BySheetSize, 4), noRow);
    EXPECT_EQ(lookups().GetTexturePrice("压纹", true, 4), noRow);
    setOption(Opt::TexturePerArea, "No");
    EXPECT_EQ(lookups().GetTexturePrice("压纹", true, 4), noRow);
    EXPECT_EQ(lookups().GetDieCutPrice("铜版纸", 4, 157), noPrice);
    EXPECT_EQ(lookups().GetGluePrice(20, "机粘"), noPrice);
    EXPECT_EQ(lookups().GetBagPrice(4, "钢刀版"), noRow);
    EXPECT_EQ(lookups().GetDesignPrice("包装(普通)"), noPrice);
    EXPECT_EQ(lookups().GetProductionPrice("书版"), noPrice);
    EXPECT_EQ(lookups().GetAlbumDesignPrice(), noPrice);
    EXPECT_EQ(lookups().GetTypesetPrice("纯中文"), noPrice);
    EXPECT_EQ(lookups().GetBindingPrice("胶订"), noPrice);
    EXPECT_EQ(lookups().GetCoverFormePrice(), noPrice);
    EXPECT_EQ(lookups().GetVarnishPrice("上光油", false, ""), noRow); // per item: silently nothing
    EXPECT_TRUE(m_prompts.shown().empty());

    // The two lookups that report a missing row, and then cost 0.
    setOption(Opt::VarnishPerArea, "No");
    EXPECT_EQ(lookups().GetVarnishPrice("上光油", false, "8"), FoundPrice{});
    EXPECT_EQ(lookups().GetProofPrice("图文单色", "印刷打样", true), ProofPrice{});
    EXPECT_EQ(m_prompts.shownTexts(), QStringList({"没有 8 开的 上光油 记录,如必要,请在数据库中添加后再继续    ",
                                                   "数据库中没有图文类的记录,请检查您的数据库设置"}));
}

TEST_F(LookupCycle, AQueryTheDatabaseRefusesEndsTheOperation)
{
    useDatabase(LookupDatabase::bare());
    EXPECT_EQ(errorKindOf([&] { (void)lookups().GetFilmPrice(); }), OperationError::Kind::Database);
    EXPECT_EQ(errorKindOf([&] { (void)lookups().GetBindingPrice("胶订"); }), OperationError::Kind::Database);
    // A missing table is not a missing row: the varnish lookup does not swallow it.
    setOption(Opt::VarnishPerArea, "No");
    EXPECT_EQ(errorKindOf([&] { (void)lookups().GetVarnishPrice("上光油", false, "8"); }),
              OperationError::Kind::Database);
    EXPECT_TRUE(m_prompts.shown().empty());
}

TEST_F(LookupCycle, ATableWithoutTheNamedColumnIsRefusedNotReadAsText)
{
    // A price table of another layout: neither its price nor its key column may be
    // taken for a text (the name itself) and give a price or a silent 0.
    useHandMadeFile({"CREATE TABLE \"A_BCfL_QZ\" (\"收费规则\" TEXT)", "INSERT INTO \"A_BCfL_QZ\" VALUES ('默认执行')",
                     "CREATE TABLE \"B_YSpY_QZ\" (\"八开机(元/千印)\" REAL, \"四开机(元/千印)\" REAL, "
                     "\"对开机(元/千印)\" REAL, \"全开机(元/千印)\" REAL)",
                     "INSERT INTO \"B_YSpY_QZ\" VALUES (1, 2, 3, 4)"});
    EXPECT_EQ(errorKindOf([&] { (void)lookups().GetFilmPrice(); }), OperationError::Kind::Database);
    EXPECT_EQ(errorKindOf([&] { (void)lookups().GetPrintPrice("铜版纸", 157, 4, 8); }), OperationError::Kind::Database);
}

TEST_F(LookupCycle, EmptyCellsAreNoPriceAndTextEndsTheCalculationSayingWhere)
{
    // Our own tables refuse an empty or a text price; a file made elsewhere may hold either.
    useHandMadeFile({"CREATE TABLE [B_GJfM_QZ] ([规格] TEXT, [光膜(元)] TEXT, [亚膜(元)] TEXT, [镭射膜(元)] TEXT, "
                     "[超过15-18丝厚度加价%] TEXT)",
                     "INSERT INTO [B_GJfM_QZ] VALUES ('正度8开', '0.4元', '  ', ' 0.6 ', '')",
                     "INSERT INTO [B_GJfM_QZ] VALUES ('正度4开', NULL, '', 0.5, NULL)",
                     "CREATE TABLE [B_YQtxt_QZ] ([纯中文(元/P)] TEXT, [表格(元/P)] TEXT, [科技类(元/P)] TEXT, "
                     "[外文类(元/P)] TEXT)",
                     "INSERT INTO [B_YQtxt_QZ] VALUES ('三元', '', '', '')"});

    const PriceTable bySize = PriceTable::BySheetSize;
    EXPECT_EQ(lookups().GetLaminatePrice("亚膜", "正度8开", 1, bySize), noPrice); // blanks are an empty cell
    EXPECT_EQ(lookups().GetLaminatePrice("光膜", "正度4开", 1, bySize), noPrice);
    EXPECT_EQ(lookups().GetLaminatePrice("亚膜", "正度4开", 1, bySize), noPrice);
    // An empty surcharge is no surcharge.
    EXPECT_EQ(lookups().GetLaminatePrice("镭射膜", "正度8开", 2, bySize), money(0.6));
    EXPECT_EQ(lookups().GetLaminatePrice("镭射膜", "正度4开", 2, bySize), money(0.5));
    EXPECT_EQ(lookups().GetTypesetPrice("表格"), noPrice); // the first row's cell is empty

    const struct {
        std::function<void()> lookup;
        const char* message;
    } cases[] = {
        {[&] { (void)lookups().GetLaminatePrice("光膜", "正度8开", 1, bySize); },
         "定价标准库“覆膜”表(B_GJfM_QZ)中“正度8开”一行的“光膜(元)”是“0.4元”,不是数字。"
         "计算已停止,请在定价标准库中改正这个价格。"},
        {[&] { (void)lookups().GetTypesetPrice("纯中文"); },
         "定价标准库“文字稿排版”表(B_YQtxt_QZ)中第一行的“纯中文(元/P)”是“三元”,不是数字。"
         "计算已停止,请在定价标准库中改正这个价格。"},
    };
    for (const auto& c : cases) {
        try {
            c.lookup();
            ADD_FAILURE() << "a price that is no number was taken";
        } catch (const OperationError& e) {
            EXPECT_EQ(e.kind(), OperationError::Kind::Conversion);
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
    }
    EXPECT_TRUE(m_prompts.shown().empty());
}

} // namespace

TEST_F(LookupCycle, AFigureNoPriceCanBeEndsTheCalculationSayingWhere)
{
    // A library of our own layout whose figures another program wrote: below 0, infinite.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kHandMade);
    db.setDatabaseName(m_folder.filePath(QStringLiteral("written_elsewhere.db")));
    ASSERT_TRUE(db.open());
    LookupDatabase::createPriceTables(db);
    const double inf = std::numeric_limits<double>::infinity();
    LookupDatabase::addRow(db, "A_YQsj_QZ",
                           {{"项目", "设计"}, {"收费规则", "默认执行"}, {"单位", "个"}, {"包装类(元)", -800}});
    LookupDatabase::addRow(db, "A_BCfL_QZ", {{"元/P(16开)", inf}});
    LookupDatabase::addRow(db, "B_BCpS_QZ", {{"版材及晒图", "PS版"}, {"元/对开(块)", -0.0}, {"元/四开(块)", -inf}});
    LookupDatabase::addRow(db, "C_BCABC_QZ",
                           {{"项目", "烫金版"}, {"收费规则", "默认执行"}, {"收费(元)", 0.35}, {"最低收费(元)", -35}});
    LookupDatabase::addRow(db, "C_YQpic_QZ", {{"项目", "文字稿"}, {"印刷(元/P)", 35}, {"如单色按原价的%比收", "-60%"}});
    LookupDatabase::addRow(db, "B_YQtxt_QZ", {{"纯中文(元/P)", "-3"}});
    useDatabase(db);

    // -0 is 0.
    EXPECT_EQ(lookups().GetPlatePrice(2, false), money(0));
    // SQLite keeps a REAL -0.0 as the integer 0, so the cell above never reads as -0: a cell as
    // the driver may hand it over, a double -0.0 or the text "-0" of a TEXT column, is 0 too.
    for (const QVariant& cell : {QVariant(-0.0), QVariant(QStringLiteral("-0")), QVariant(QStringLiteral("－0.0"))}) {
        SCOPED_TRACE(cell.toString().toStdString());
        const std::optional<double> figure = priceCell::figureOf(cell, "B_BCpS_QZ", {}, "元/对开(块)");
        ASSERT_TRUE(figure.has_value());
        EXPECT_EQ(*figure, 0.0);
        EXPECT_FALSE(std::signbit(*figure));
    }

    const struct {
        std::function<void()> lookup;
        const char* message;
    } cases[] = {
        {[&] { (void)lookups().GetDesignPrice("包装(普通)"); },
         "定价标准库“设计制作”表(A_YQsj_QZ)中“设计、默认执行”一行的“包装类(元)”是“-800”,不能小于0。"},
        {[&] { (void)lookups().GetFilmPrice(); },
         "定价标准库“菲林”表(A_BCfL_QZ)中第一行的“元/P(16开)”是“inf”,不是数字。"},
        {[&] { (void)lookups().GetPlatePrice(4, false); },
         "定价标准库“PS版”表(B_BCpS_QZ)中第一行的“元/四开(块)”是“-inf”,不是数字。"},
        // A minimum charge below 0 is no more a charge than a price is.
        {[&] { (void)lookups().GetFormePrice("烫金版"); },
         "定价标准库“烫金.压凸.压纹.浮雕版”表(C_BCABC_QZ)中“烫金版、默认执行”一行的“最低收费(元)”是“-35”,不能小于0。"},
        {[&] { (void)lookups().GetProofPrice("文字稿", "印刷打样", true); },
         "定价标准库“打样费”表(C_YQpic_QZ)中“文字稿”一行的“如单色按原价的%比收”是“-60%”,不能小于0。"},
        {[&] { (void)lookups().GetTypesetPrice("纯中文"); },
         "定价标准库“文字稿排版”表(B_YQtxt_QZ)中第一行的“纯中文(元/P)”是“-3”,不能小于0。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            c.lookup();
            ADD_FAILURE() << "a figure no price can be was taken";
        } catch (const OperationError& e) {
            EXPECT_EQ(e.kind(), OperationError::Kind::Conversion);
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message) + "计算已停止,请在定价标准库中改正这个价格。");
        }
    }
    // The proof without its single-colour share keeps its full price.
    EXPECT_EQ(lookups().GetProofPrice("文字稿", "印刷打样", false), (ProofPrice{money(35), 0.0f}));
    EXPECT_TRUE(m_prompts.shown().empty());
}
