/*
 * Checks which locale the program takes for a given system locale and how a date reads in it, then
 * holds the settings date to the short format of that same program locale.
 */
#include "platform/date_text.h"

#include <gtest/gtest.h>

using namespace tarvex;

// A system without a language takes Chinese (China); any real locale is followed as it is.
TEST(ProgramLocale, TakesChineseOnlyWhereTheSystemHasNoLanguage)
{
    // Day 17 can be no month, so 12/17/26 and 17.12.26 prove the order of the parts as well as the
    // separators.
    const QDate date(2026, 12, 17);
    const struct {
        QLocale system;
        QString name;
        QString date;
    } cases[] = {
        {QLocale::c(), QStringLiteral("zh_CN"), QStringLiteral("2026/12/17")},
        {QLocale(QStringLiteral("POSIX")), QStringLiteral("zh_CN"), QStringLiteral("2026/12/17")},
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("en_US"), QStringLiteral("12/17/26")},
        {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("de_DE"), QStringLiteral("17.12.26")},
        {QLocale(QLocale::Chinese, QLocale::Taiwan), QStringLiteral("zh_TW"), QStringLiteral("2026/12/17")},
    };
    for (const auto& c : cases) {
        const QLocale chosen = programLocale(c.system);
        EXPECT_EQ(chosen.name(), c.name) << c.system.name().toStdString();
        EXPECT_EQ(chosen.toString(date, QLocale::ShortFormat), c.date) << c.system.name().toStdString();
    }
}

TEST(SettingsDate, IsTheProgramsShortDateAndFitsItsColumn)
{
    // Day and month both have two digits here, the widest case: 2024/12/31 takes 10 of the 12
    // characters.
    const QDate date(2024, 12, 31);
    const QString text = settingsDateText(date);
    EXPECT_EQ(text, programLocale().toString(date, QLocale::ShortFormat));
    EXPECT_LE(text.size(), 12);
    EXPECT_EQ(shortDateText(date), text);
}
