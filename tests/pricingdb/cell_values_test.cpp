/*
 * Checks how readCell turns text typed into a table cell into either a value to store or a refusal
 * message. Columns come from the program's table template through templateColumn, so their types
 * and sizes are the real ones, while kInteger and takingNegatives supply the two kinds the
 * template lacks. One test walks a list of typed texts, a second reads the limits out of the
 * refusals and tries the values at and just past them, and the last compares whole messages.
 */
#include "pricingdb/cell_values.h"
#include "pricingdb/schema.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace tarvex;
using cellValues::readCell;

namespace {

// A column of the template, so that the cases follow its real type and size.
FieldSpec templateColumn(const char* table, const char* name)
{
    // The table name must exist, as the result is used without a test. A column that is not found
    // is reported as a failure of the running test and an empty spec is returned, because the
    // fatal ASSERT macros cannot be used in a function that returns a value.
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
    // The argument is a copy, so the template's own column stays as it is.
    field.takesNegative = true;
    return field;
}

// One typed text and its outcome: either refusedAs is null and stored holds the expected value, or
// refusedAs is a part of the message and stored is left empty. An empty stored with a null
// refusedAs stands for a cell that is accepted as emptied.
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

TEST(CellValues, EachColumnTakesAClerksFigureItsTypeHolds)
{
    // One column for each kind of field, since the type decides which texts are taken and which
    // limits a refusal names.
    const FieldSpec kind = templateColumn("A_CLseet_QZ", "品 种");          // Text(14)
    const FieldSpec grams = templateColumn("A_CLseet_QZ", "克数");          // Long
    const FieldSpec perTonne = templateColumn("A_CLseet_QZ", "元/吨");      // Currency
    const FieldSpec wastage = templateColumn("A_CLseet_QZ", "加工损耗比%"); // Single
    const FieldSpec thickness = templateColumn("B_CLytM_QZ", "厚度(丝)");   // Double
    const FieldSpec remark = templateColumn("A_CLseet_QZ", "备 注");        // Memo
    // Both texts below have 14 characters, but fourteenWide is 15 UTF-16 units long, so a check on
    // QString's own length would refuse it.
    const QString fourteen = repeated("铜", 14);
    // A character outside the basic plane is one character to the table, two UTF-16 units.
    const QString fourteenWide = repeated("铜", 13) + QString::fromUtf8("𠀀");
    // Full-width digits, commas and points are read like plain ones, and blanks around a number
    // are ignored. A whole-number column rounds before it applies the limit: 32767.5 becomes 32768
    // and is refused. Exponents are refused for their form, as 1e3 would lie well within the
    // limits. Minus zero is refused where negatives are not taken, so the sign counts and not only
    // the value.
    const std::vector<Case> cases = {
        {"text at its size", kind, fourteen, fourteen, nullptr},
        {"text one past", kind, fourteen + "纸", {}, "14 个字符"},
        {"text at its size, a wide character", kind, fourteenWide, fourteenWide, nullptr},
        {"latin text one past", kind, QString(15, u'a'), {}, "14 个字符"},
        {"emptied text", kind, "", QVariant(), nullptr},
        {"memo has no size", remark, QString(1000, u'x'), QString(1000, u'x'), nullptr},

        {"Integer full-width", kInteger, "３２７６７", qlonglong(32767), nullptr},
        {"Integer rounds past its top", kInteger, "32767.5", {}, "0 到 32767"},
        {"Integer below 0", kInteger, "-1", {}, "0 到 32767"},

        {"Long blanks around", grams, " 157 ", qlonglong(157), nullptr},
        {"Long below 0", grams, "-5", {}, "0 到 2147483647"},

        {"Integer grouped", kInteger, "32,767", qlonglong(32767), nullptr},
        {"Long grouped", grams, "1,000", qlonglong(1000), nullptr},
        {"Long full-width grouped", grams, "１，０００", qlonglong(1000), nullptr},
        {"Long an exponent", grams, "1e3", {}, "0 到 2147483647"},

        {"Single", wastage, "1.1", 1.1, nullptr},
        {"Single grouped", wastage, "1,000.5", 1000.5, nullptr},
        {"Single an exponent", wastage, "3.4e38", {}, "0 到 922337203685477"},
        {"Single below 0", wastage, "-5", {}, "0 到 922337203685477"},
        {"Single infinite", wastage, "inf", {}, "0 到 922337203685477"},
        {"Single not a number", wastage, "nan", {}, "0 到 922337203685477"},

        {"Double", thickness, "0.00001", 0.00001, nullptr},
        {"Double grouped", thickness, "1,000", 1000.0, nullptr},
        {"Double an exponent", thickness, "1e308", {}, "0 到 922337203685477"},
        {"Double below 0", thickness, "-5", {}, "0 到 922337203685477"},
        {"Double infinite", thickness, "inf", {}, "0 到 922337203685477"},
        {"Double not a number", thickness, "nan", {}, "0 到 922337203685477"},

        {"Currency, full-width", perTonne, "６０００．５", 6000.5, nullptr},
        {"Currency grouped", perTonne, "1,000", 1000.0, nullptr},
        {"Currency grouped with decimals", perTonne, " 4,800.50 ", 4800.5, nullptr},
        {"Currency a separator not between digits", perTonne, "1,,000", {}, "0 到 922337203685477"},
        // A comma stands only between thousands, as the locale groups: typed for the point beside
        // it, it would store a price a hundred times too high for every later quotation.
        {"Currency a comma for the point", perTonne, "2,29", {}, "0 到 922337203685477"},
        {"Currency a comma for the point, below 1", perTonne, "0,35", {}, "0 到 922337203685477"},
        {"Currency a group of two", perTonne, "1,00", {}, "0 到 922337203685477"},
        {"Currency a group of one", perTonne, "12,5", {}, "0 到 922337203685477"},
        {"Currency groups of one", perTonne, "1,0,0,0", {}, "0 到 922337203685477"},
        {"Currency a last group short", perTonne, "1,000,0", {}, "0 到 922337203685477"},
        {"Currency a comma before the point", perTonne, "1,.5", {}, "0 到 922337203685477"},
        {"Currency grouped in millions", perTonne, "12,345.5", 12345.5, nullptr},
        // A first group of 0 groups no thousands: "0,350" is 0.350 typed with the comma, and
        // stored as 350 it would price every later sheet a thousand times too high.
        {"Currency a first group of 0", perTonne, "0,350", {}, "0 到 922337203685477"},
        {"Currency a first group of 0, three places", perTonne, "0,035", {}, "0 到 922337203685477"},
        {"Currency a first group of two 0s", perTonne, "00,001", {}, "0 到 922337203685477"},
        {"Currency a first group led by 0", perTonne, "01,000", {}, "0 到 922337203685477"},
        {"Long a first group of 0", grams, "0,350", {}, "0 到 2147483647"},
        {"Currency below 1 at three places", perTonne, "0.350", 0.35, nullptr},
        {"Currency a first group of three", perTonne, "123,456", 123456.0, nullptr},
        {"Long a comma for the point", grams, "2,29", {}, "0 到 2147483647"},
        {"Currency an exponent", perTonne, "1e3", {}, "0 到 922337203685477"},
        {"Currency far past", perTonne, "1e308", {}, "0 到 922337203685477"},
        {"Currency below 0", perTonne, "-5", {}, "0 到 922337203685477"},
        {"Currency minus zero", perTonne, "-0", {}, "0 到 922337203685477"},
        {"Currency infinite", perTonne, "inf", {}, "0 到 922337203685477"},
        {"Currency not a number", perTonne, "nan", {}, "0 到 922337203685477"},
        {"Currency a word", perTonne, "十二", {}, "0 到 922337203685477"},
        {"Currency emptied", perTonne, "", QVariant(), nullptr},
        {"Currency below 0 where taken", takingNegatives(perTonne), "-1,250.5", -1250.5, nullptr},
        {"Currency minus zero where taken", takingNegatives(perTonne), "-0", 0.0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const cellValues::CellValue read = readCell(c.field, c.text);
        // A refusal is matched here only by its column prefix and its limit; the full wording is
        // left to the last test.
        if (c.refusedAs) {
            EXPECT_FALSE(read.ok());
            EXPECT_TRUE(read.refusal.startsWith("[" + c.field.name + "] ")) << read.refusal.toStdString();
            EXPECT_TRUE(read.refusal.contains(QString::fromUtf8(c.refusedAs))) << read.refusal.toStdString();
            // A refused text must leave no value behind that a caller could store by mistake.
            EXPECT_FALSE(read.value.isValid());
        } else {
            EXPECT_TRUE(read.ok()) << read.refusal.toStdString();
            EXPECT_EQ(read.value, c.stored) << read.value.toString().toStdString();
            // Tested apart from the value, so that an emptied cell has to come back as null and
            // not as an empty text or 0.
            EXPECT_EQ(read.value.isNull(), c.stored.isNull());
        }
    }
}

TEST(CellValues, TheLimitsARefusalNamesAreTakenAndOneStepPastThemIsRefused)
{
    const std::vector<FieldSpec> columns = {
        kInteger,
        templateColumn("A_CLseet_QZ", "克数"),        // Long
        templateColumn("A_CLseet_QZ", "加工损耗比%"), // Single
        templateColumn("B_CLytM_QZ", "厚度(丝)"),     // Double
        templateColumn("A_CLseet_QZ", "元/吨"),       // Currency
    };
    // The limits are taken from the message and not written down here, so the test fails when the
    // wording and the check drift apart. The pattern depends on the exact words around the two
    // numbers.
    const QRegularExpression named(QStringLiteral("只能输入 (\\S+) 到 (\\S+) 之间的数字"));
    // The whole number one step farther from 0 than `limit`.
    const auto pastIt = [](const QString& limit) {
        // 64-bit arithmetic takes the step from 2147483647 to 2147483648 without overflow, and
        // 922337203685477 leaves ample room as well.
        const qlonglong value = limit.toLongLong();
        return QString::number(value < 0 ? value - 1 : value + 1);
    };
    for (const FieldSpec& plain : columns) {
        // Each column is tried as it is and again taking negatives, so that the lower limit is
        // tested both at 0 and below it.
        for (const FieldSpec& field : {plain, takingNegatives(plain)}) {
            SCOPED_TRACE(field.name.toStdString() + (field.takesNegative ? " taking negatives" : ""));
            // A word is refused by a number column of each type here, which makes it a simple way
            // to get the message with both limits.
            const QRegularExpressionMatch limits = named.match(readCell(field, "abc").refusal);
            // Fatal, since without a match both captures would be empty texts and the loop below
            // would not test any limit.
            ASSERT_TRUE(limits.hasMatch());
            for (const QString& limit : {limits.captured(1), limits.captured(2)}) {
                SCOPED_TRACE(limit.toStdString());
                const cellValues::CellValue atLimit = readCell(field, limit);
                EXPECT_TRUE(atLimit.ok()) << atLimit.refusal.toStdString();
                // Comparing as double is exact here, because even 922337203685477 is below 2 to
                // the power of 53.
                EXPECT_EQ(atLimit.value.toDouble(), limit.toDouble());
                // From 0, pastIt would step up to 1, which is within the range, so the value past
                // a lower limit of 0 is tried as -1 instead.
                if (limit == "0") {
                    EXPECT_FALSE(readCell(field, "-1").ok());
                    continue;
                }
                const cellValues::CellValue past = readCell(field, pastIt(limit));
                EXPECT_FALSE(past.ok()) << pastIt(limit).toStdString();
                // A number out of range and a text that is no number get the same message.
                EXPECT_EQ(past.refusal, readCell(field, "abc").refusal);
            }
        }
    }
}

TEST(CellValues, RefusalsNameTheColumnAndItsLimitInTheProgramsWords)
{
    const FieldSpec kind = templateColumn("A_CLseet_QZ", "品 种");
    // Messages are compared whole, including the four blanks at their end. The 15 characters are
    // one more than this column holds.
    EXPECT_EQ(readCell(kind, repeated("纸", 15)).refusal, "[品 种] 最多只能输入 14 个字符,请重新输入    ");
    EXPECT_EQ(readCell(templateColumn("A_CLseet_QZ", "元/吨"), "-5").refusal,
              "[元/吨] 只能输入 0 到 922337203685477 之间的数字,请重新输入    ");
    // The engine numbers the rows; a typed number would clash with one it gave.
    EXPECT_EQ(readCell(templateColumn("A_CLseet_QZ", "ID"), "5").refusal, "[ID] 由程序自动编号,不能修改    ");
}
