#pragma once

#include <QDate>
#include <QString>

namespace tarvex {

// A date as the settings string stores it (field 0, the 12-character column
// 生效日期): the system's short date, or the ISO date where that would not fit.
QString settingsDateText(const QDate& date);

} // namespace tarvex
