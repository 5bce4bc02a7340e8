/*
 * Checks how raw registry values become program values, in three stages. A table of cases feeds
 * type and bytes to decodeRegistryValue, a second table covers the expansion of %NAME% references,
 * and the last test reads a JSON file that stands in for the registry. The decoding and expansion
 * take their variables from fakeEnvironment, so the results do not depend on the machine.
 */
#include "platform/registry_store.h"
#include "support/temp_program_folder.h"

#include <gtest/gtest.h>

using namespace tarvex;

namespace {

// Tells three states apart: set, set but empty, and not set. The last two must differ, because an
// empty variable is replaced by nothing while an unset name stays in the text.
std::optional<QString> fakeEnvironment(const QString& name)
{
    if (name == QStringLiteral("ProgramFiles")) return QStringLiteral("/opt/程序");
    if (name == QStringLiteral("EMPTY")) return QString();
    return std::nullopt;
}

// The size is passed explicitly because the data contains NUL bytes, at which a plain literal
// would be cut off.
QByteArray bytes(const char* data, int size)
{
    return QByteArray(data, size);
}

// An expected value of nullopt stands for data that cannot be decoded, which differs from an empty
// text.
struct DecodeCase {
    const char* name;
    RawRegistryValue raw;
    std::optional<QVariant> expected;
};

class RegistryDecoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(RegistryDecoding, GivesTheValueAsTheProgramSeesIt)
{
    const DecodeCase& c = GetParam();
    EXPECT_EQ(decodeRegistryValue(c.raw, fakeEnvironment), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Registry, RegistryDecoding,
    ::testing::Values(
        DecodeCase{"Text", {REG_SZ, bytes("C:\\Corel\\\0", 10)}, QVariant(QStringLiteral("C:\\Corel\\"))},
        DecodeCase{"ChineseText",
                   {REG_SZ, QStringLiteral("印刷厂").toUtf8() + bytes("\0", 1)},
                   QVariant(QStringLiteral("印刷厂"))},
        DecodeCase{"EmptyText", {REG_SZ, bytes("\0", 1)}, QVariant(QString())},
        DecodeCase{"TextWithoutItsNul", {REG_SZ, bytes("abc", 3)}, QVariant(QStringLiteral("abc"))},
        DecodeCase{"ExpandedText",
                   {REG_EXPAND_SZ, bytes("%ProgramFiles%/Corel/%UNSET%/\0", 30)},
                   QVariant(QStringLiteral("/opt/程序/Corel/%UNSET%/"))},
        DecodeCase{"TextList", {REG_MULTI_SZ, bytes("a\0bc\0\0", 6)}, QVariant(QString::fromUtf8("a\0bc", 4))},
        DecodeCase{"Word", {REG_DWORD, bytes("\x2a\x01\0\0", 4)}, QVariant(qint32(298))},
        DecodeCase{"NegativeWord", {REG_DWORD, bytes("\xff\xff\xff\xff", 4)}, QVariant(qint32(-1))},
        DecodeCase{"BigEndianWord", {REG_DWORD_BIG_ENDIAN, bytes("\0\0\x01\x2a", 4)}, QVariant(qint32(298))},
        DecodeCase{"ShortWordIsUnreadable", {REG_DWORD, bytes("\x2a\0", 2)}, std::nullopt},
        DecodeCase{"Binary", {REG_BINARY, bytes("\x01\0\x02", 3)}, QVariant(bytes("\x01\0\x02", 3))},
        DecodeCase{"UnknownType", {11, bytes("\x05", 1)}, QVariant(bytes("\x05", 1))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RegistryEnvironment, ExpandsOnlyNamesThatAreSet)
{
    // In "%UNSET%ProgramFiles%" the name UNSET is not found, so its closing percent sign stays
    // available and opens the next reference, giving "%UNSET" followed by the folder.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"%ProgramFiles%\\Corel", "/opt/程序\\Corel"}, {"%EMPTY%x", "x"}, {"100%", "100%"}, {"%%", "%%"},
        {"%UNSET%ProgramFiles%", "%UNSET/opt/程序"},   {"a%b", "a%b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(expandEnvironmentStrings(QString::fromUtf8(c.text), fakeEnvironment), QString::fromUtf8(c.expected))
            << c.text;
}

TEST(RegistryFile, ReadsTheInstallationsRegistryWithoutRegardToCase)
{
    tarvex::testing::TempProgramFolder home;
    // The "type" numbers are the registry's own: 1 is text, 3 binary, 4 a little-endian word and 5
    // a big-endian one.
    home.writeFile(QStringLiteral("registry.json"), R"({
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\App": {
            "InstallLocation": {"type": 1, "text": "/opt/app/"},
            "Count": {"type": 4, "number": 7},
            "Order": {"type": 5, "number": 7},
            "Blob": {"type": 3, "hex": "00ff"}
        }
    })");
    const RegistryFile registry(RegistryFile::defaultPath());
    const QString key = QStringLiteral("software\\vendor\\app");

    const auto location = registry.queryValue(kLocalMachine, key, QStringLiteral("installlocation"));
    ASSERT_TRUE(location);
    EXPECT_EQ(decodeRegistryValue(*location, fakeEnvironment), QVariant(QStringLiteral("/opt/app/")));
    // The JSON number is turned into four raw bytes in the order its type calls for, so that
    // values from the file can go through the same decoding as others.
    EXPECT_EQ(registry.queryValue(kLocalMachine, key, QStringLiteral("Count"))->data, bytes("\x07\0\0\0", 4));
    EXPECT_EQ(registry.queryValue(kLocalMachine, key, QStringLiteral("Order"))->data, bytes("\0\0\0\x07", 4));
    EXPECT_EQ(registry.queryValue(kLocalMachine, key, QStringLiteral("Blob"))->data, bytes("\0\xff", 2));
    EXPECT_FALSE(registry.queryValue(kLocalMachine, key, QStringLiteral("Missing")));
    EXPECT_FALSE(registry.queryValue(QStringLiteral("HKEY_CURRENT_USER"), key, QStringLiteral("Count")));

    // The registry object from above is asked again after the file has changed. It must not answer
    // from the earlier content, and a file that does not parse gives no value.
    home.writeFile(QStringLiteral("registry.json"), "{ not json");
    EXPECT_FALSE(registry.queryValue(kLocalMachine, key, QStringLiteral("Count")));
}

} // namespace
