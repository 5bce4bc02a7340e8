#include "pricingdb/cell_values.h"
#include "pricingdb/schema.h"

#include <gtest/gtest.h>

using namespace tarvex;
using cellValues::readCell;

namespace {

// A column of the template, so that the cases follow its real type and size.
FieldSpec templateColumn(const char* table, const char* name)
{
    for (const FieldSpec& field : findTableSpec(QString::fromUtf8(table))->fields)
        if (field.name == QString::fromUtf8(name)) return field;
    ADD_FAILURE() << table << " has no column " << name;
    return {};
}

// The template has no Integer column; its limits hold for any that is made.
const FieldSpec kInteger{QStringLiteral("数量"), FieldType::Integer, 2, 0};

// The same column made to take values below 0, as none of the template's does.
FieldSpec takingNegatives(FieldSpec field)
{
    field.takesNegative = true;
    return field;
}

struct Case {
    const char* what;
    FieldSpec field;
    QString text;
    QVariant stored;       // when taken
    const char* refusedAs; // the limit the refusal names; nullptr when taken
};

QString repeated(const char* piece, int times)
{
    return QString::fromUtf8(piece).repeated(times);
}

} // namespace

TEST(CellValues, EachColumnTakesWhatItsTypeHoldsUpToBothLimits)
{
    const FieldSpec kind = templateColumn("A_CLseet_QZ", "品 种");          // Text(14)
    const FieldSpec grams = templateColumn("A_CLseet_QZ", "克数");          // Long
    const FieldSpec perTonne = templateColumn("A_CLseet_QZ", "元/吨");      // Currency
    const FieldSpec wastage = templateColumn("A_CLseet_QZ", "加工损耗比%"); // Single
    const FieldSpec thickness = templateColumn("B_CLytM_QZ", "厚度(丝)");   // Double
    const FieldSpec remark = templateColumn("A_CLseet_QZ", "备 注");        // Memo
    const QString fourteen = repeated("铜", 14);
    // A character outside the basic plane is one character to the table, two UTF-16 units.
    const QString fourteenWide = repeated("铜", 13) + QString::fromUtf8("𠀀");
    const std::vector<Case> cases = {
        {"text at its size", kind, fourteen, fourteen, nullptr},
        {"text one past", kind, fourteen + "纸", {}, "14 个字符"},
        {"text at its size, a wide character", kind, fourteenWide, fourteenWide, nullptr},
        {"latin text one past", kind, QString(15, u'a'), {}, "14 个字符"},
        {"emptied text", kind, "", QVariant(), nullptr},
        {"memo has no size", remark, QString(1000, u'x'), QString(1000, u'x'), nullptr},

        {"Integer at its top", kInteger, "32767", qlonglong(32767), nullptr},
        {"Integer one past", kInteger, "32768", {}, "0 到 32767"},
        {"Integer full-width", kInteger, "３２７６７", qlonglong(32767), nullptr},
        {"Integer rounds past its top", kInteger, "32767.5", {}, "0 到 32767"},
        {"Integer below 0", kInteger, "-1", {}, "0 到 32767"},
        {"Integer at its bottom", takingNegatives(kInteger), "-32768", qlonglong(-32768), nullptr},
        {"Integer one below", takingNegatives(kInteger), "-32769", {}, "-32768 到 32767"},

        {"Long at its top", grams, "2147483647", qlonglong(2147483647), nullptr},
        {"Long one past", grams, "2147483648", {}, "0 到 2147483647"},
        {"Long blanks around", grams, " 157 ", qlonglong(157), nullptr},
        {"Long below 0", grams, "-5", {}, "0 到 2147483647"},
        {"Long at its bottom", takingNegatives(grams), "-2147483648", qlonglong(-2147483648LL), nullptr},
        {"Long one below", takingNegatives(grams), "-2147483649", {}, "-2147483648 到 2147483647"},

        {"Single", wastage, "1.1", 1.1, nullptr},
        {"Single near its top", wastage, "3.4e38", 3.4e38, nullptr},
        {"Single past its top", wastage, "3.5e38", {}, "0 到 3.402823E+38"},
        {"Single below 0", wastage, "-5", {}, "0 到 3.402823E+38"},
        {"Single infinite", wastage, "inf", {}, "0 到 3.402823E+38"},
        {"Single not a number", wastage, "nan", {}, "0 到 3.402823E+38"},

        {"Double", thickness, "1e308", 1e308, nullptr},
        {"Double past its top", thickness, "1e309", {}, "0 到 1.79769313486232E+308"},
        {"Double below 0", thickness, "-5", {}, "0 到 1.79769313486232E+308"},
        {"Double infinite", thickness, "inf", {}, "0 到 1.79769313486232E+308"},
        {"Double not a number", thickness, "nan", {}, "0 到 1.79769313486232E+308"},

        {"Currency, full-width", perTonne, "６０００．５", 6000.5, nullptr},
        {"Currency's last whole yuan", perTonne, "922337203685477", 922337203685477.0, nullptr},
        {"Currency one yuan past", perTonne, "922337203685478", {}, "0 到 922337203685477.5807"},
        {"Currency far past", perTonne, "1e308", {}, "0 到 922337203685477.5807"},
        {"Currency below 0", perTonne, "-5", {}, "0 到 922337203685477.5807"},
        {"Currency minus zero", perTonne, "-0", 0.0, nullptr},
        {"Currency infinite", perTonne, "inf", {}, "0 到 922337203685477.5807"},
        {"Currency not a number", perTonne, "nan", {}, "0 到 922337203685477.5807"},
        {"Currency a word", perTonne, "十二", {}, "0 到 922337203685477.5807"},
        {"Currency emptied", perTonne, "", QVariant(), nullptr},
        {"Currency at its bottom", takingNegatives(perTonne), "-922337203685477", -922337203685477.0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const cellValues::CellValue read = readCell(c.field, c.text);
        if (c.refusedAs) {
            EXPECT_FALSE(read.ok());
            EXPECT_TRUE(read.refusal.startsWith("[" + c.field.name + "] ")) << read.refusal.toStdString();
            EXPECT_TRUE(read.refusal.contains(QString::fromUtf8(c.refusedAs))) << read.refusal.toStdString();
            EXPECT_FALSE(read.value.isValid());
        } else {
            EXPECT_TRUE(read.ok()) << read.refusal.toStdString();
            EXPECT_EQ(read.value, c.stored) << read.value.toString().toStdString();
            EXPECT_EQ(read.value.isNull(), c.stored.isNull());
        }
    }
}

TEST(CellValues, RefusalsNameTheColumnAndItsLimitInTheProgramsWords)
{
    const FieldSpec kind = templateColumn("A_CLseet_QZ", "品 种");
    EXPECT_EQ(readCell(kind, repeated("纸", 15)).refusal, "[品 种] 最多只能输入 14 个字符,请重新输入    ");
    EXPECT_EQ(readCell(templateColumn("A_CLseet_QZ", "元/吨"), "-5").refusal,
              "[元/吨] 只能输入 0 到 922337203685477.5807 之间的数字,请重新输入    ");
    // The engine numbers the rows; a typed number would clash with one it gave.
    EXPECT_EQ(readCell(templateColumn("A_CLseet_QZ", "ID"), "5").refusal, "[ID] 由程序自动编号,不能修改    ");
}
