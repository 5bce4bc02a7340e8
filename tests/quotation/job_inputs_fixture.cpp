/*
 * Seeds a pricing library with known rows and brings up the quotation logic with its job inputs on
 * top of it. The constructor fills four tables, so a test that wants the load to see other data
 * changes them before open(). After open() a test sets controls, picks grid rows and reads the
 * record grid back; pick and gridColumn rely on objects that open() creates. setRows and execute
 * each open a connection of their own per call.
 */
#include "job_inputs_fixture.h"

#include "pricingdb/database_file.h"
#include "pricingdb/price_db.h"
#include "pricingdb/schema.h"

namespace tarvex::testing {

namespace {

const QStringList kPaperColumns = {"报价日期", "品 种", "类 别", "品牌/产地", "规 格", "克数", "元/吨", "加工损耗比%"};

// The values stand in the order of kPaperColumns. With the kind alone, as in paper("Kraft"), the
// row is a 1092*787 sheet with weight 157 at 6800 per tonne.
QVariantList paper(const QString& kind, const QString& size = QStringLiteral("1092*787"), int weight = 157,
                   double perTonne = 6800)
{
    return {
        QStringLiteral("2024-03-01"), kind, QStringLiteral("双面"), QStringLiteral("晨鸣"), size, weight, perTonne, 3};
}

} // namespace

JobInputsFixture::JobInputsFixture()
{
    setRows(QStringLiteral("A_CLseet_QZ"), kPaperColumns,
            {paper("铜版纸", "正度", 157, 6800), paper("铜版纸", "正/大度", 200, 7000),
             paper("铜版纸", "1092*787", 250, 7200), paper("铜版纸", "1194*889", 300, 7400),
             paper("铜版纸", "880*1230", 128, 6600), paper("瓦楞纸"), paper(" A "), paper("  "), paper("O'Neil"),
             paper("白卡纸", "不详", 350, 7600), paper("Kraft"), paper("80%"), paper("80%x"), paper("黄纸板")});
    setRows(QStringLiteral("D_CLseet_QZ"), kPaperColumns, {paper("不干胶纸"), paper("牛皮纸", "1194*889")});
    setRows(QStringLiteral("B_CLytM_QZ"),
            {"报价日期", "种类", "产地", "厚度(丝)", "公斤/平米", "元/公斤", "加工损耗比%"},
            {{"2024-03-01", "光膜", "广东", 1.5, 0.0175, 18, 2}, {"2024-03-01", "亚膜", "广东", 1.8, 0.021, 19, 2}});
    setRows(QStringLiteral("C_CLdhL_QZ"), {"报价日期", "颜色", "种类", "产地", "卷规格", "元/平米", "加工损耗比%"},
            {{"2024-03-01", "金色", "普通", "浙江", "640*120", 1.2, 5}});
}

void JobInputsFixture::setRows(const QString& table, const QStringList& columns, const std::vector<QVariantList>& rows)
{
    execute(QStringLiteral("DELETE FROM %1").arg(quotedName(table)));
    QStringList quoted;
    QStringList marks;
    // Values bind to the marks by position, so a row must hold one value per column, in the order
    // of `columns`.
    for (const QString& column : columns) {
        quoted << quotedName(column);
        marks << QStringLiteral("?");
    }
    PriceDb db;
    db.open(library, context.installation.databasePassword());
    QSqlDatabase raw = db.database();
    for (const QVariantList& row : rows)
        pricingFile::exec(raw,
                          QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(quotedName(table), quoted.join(u','), marks.join(u',')),
                          row, table);
}

void JobInputsFixture::execute(const QString& sql)
{
    PriceDb db;
    db.open(library, context.installation.databasePassword());
    QSqlDatabase raw = db.database();
    pricingFile::exec(raw, sql, {}, sql);
}

QuotationController& JobInputsFixture::open()
{
    quotation = std::make_unique<QuotationController>(context, shown, popups);
    quotation->useResultPanels(results);
    panel = std::make_unique<JobInputPanel>(*quotation);
    quotation->useJobInputs(*panel);
    // Loading comes last: the panel has to be attached by then for its lists to be filled.
    quotation->shell().Form_Load();
    return *quotation;
}

void JobInputsFixture::pick(int row)
{
    // The click carries no row number, so the grid's value has to be set before it is raised.
    f().VewFixGrid.setValue(row);
    quotation->raise(f().VewFixGrid, UserEvent::Click);
}

QStringList JobInputsFixture::gridColumn(int column) const
{
    QStringList texts;
    const RecordGridModel& grid = panel->lists().recordGrid();
    for (int row = 1; row <= grid.recordCount(); ++row)
        texts << grid.cellText(row, column);
    return texts;
}

} // namespace tarvex::testing
