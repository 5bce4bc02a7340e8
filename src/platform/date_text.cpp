#include "date_text.h"

#include <QLocale>

namespace tarvex {

QString settingsDateText(const QDate& date)
{
    constexpr int kDateColumnSize = 12;
    const QString shortDate = QLocale::system().toString(date, QLocale::ShortFormat);
    if (!shortDate.isEmpty() && shortDate.size() <= kDateColumnSize) return shortDate;
    return date.toString(Qt::ISODate);
}

} // namespace tarvex
