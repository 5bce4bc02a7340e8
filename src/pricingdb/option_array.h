#pragma once

#include <QString>
#include <QStringList>

namespace tarvex {

// The pricing rules as loaded from the settings row A_Opt_QZ: the settings string
// (25 fields joined by "^") and the option array split from it, read by fixed index.
// Empty until the first successful load.
struct OptionArray {
    static constexpr int kFieldCount = 25;

    QString OptString;
    QStringList OptArr;

    bool isLoaded() const { return OptArr.size() >= kFieldCount; }
    // Field i, or the empty text when the array holds no such field.
    QString operator[](int i) const { return OptArr.value(i); }

    void setFromString(const QString& settings)
    {
        OptString = settings;
        OptArr = settings.split(QLatin1Char('^'));
    }
    void clear()
    {
        OptString.clear();
        OptArr.clear();
    }
};

} // namespace tarvex
