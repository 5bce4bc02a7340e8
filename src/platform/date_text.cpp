/*
 * Turns dates into text for display and for storage, both in the locale chosen by programLocale.
 */
#include "date_text.h"

namespace tarvex {

QLocale programLocale(const QLocale& system)
{
    if (system.language() == QLocale::C) return QLocale(QLocale::Chinese, QLocale::China);
    return system;
}

QString shortDateText(const QDate& date)
{
    return programLocale().toString(date, QLocale::ShortFormat);
}

QString settingsDateText(const QDate& date)
{
    constexpr int kDateColumnSize = 12;
    const QString shortDate = shortDateText(date);
    // "2026/12/17" has 10 characters and fits; a null date gives empty text both ways.
    if (!shortDate.isEmpty() && shortDate.size() <= kDateColumnSize) return shortDate;
    return date.toString(Qt::ISODate);
}

} // namespace tarvex
