#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace tarvex {

// The locale the program writes dates in: the system's, or Chinese (China) where the system
// has no language set (the C or POSIX locale of a fresh machine), so that a clerk never
// reads "17 Dec 2026" in a Chinese window.
QLocale programLocale(const QLocale& system = QLocale::system());

// A date in the program locale's short format: "2026/12/17" in Chinese (China).
QString shortDateText(const QDate& date);

// A date as the settings string stores it (field 0, the 12-character column
// 生效日期): the short date, or the ISO date where that would not fit.
QString settingsDateText(const QDate& date);

} // namespace tarvex
