#include "list_routines.h"

#include "platform/numeric.h"

#include <algorithm>
#include <vector>

namespace tarvex::listRoutines {

void DedupeCollection(QStringList& list)
{
    QStringList unique;
    for (const QString& item : list)
        if (!unique.contains(item, Qt::CaseSensitive)) unique << item;
    list = unique;
}

void SortKeyedCollection(QStringList& list, qint16 fieldIndex, SortOrder order, const QString& separator)
{
    // With fewer than two items nothing is compared, so no key is read.
    if (list.size() < 2) return;
    // Read every key first, so a bad field stops the sort before the list changes.
    std::vector<std::pair<qint16, QString>> keyed;
    keyed.reserve(list.size());
    for (const QString& item : list)
        keyed.emplace_back(num::strictInt16(item.split(separator).value(fieldIndex)), item);
    const bool ascending = order == SortOrder::Ascending;
    // A stable sort gives the bubble sort's order: equal keys never change places.
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
        return ascending ? a.first < b.first : a.first > b.first;
    });
    for (qsizetype i = 0; i < list.size(); ++i)
        list[i] = keyed[static_cast<size_t>(i)].second;
}

} // namespace tarvex::listRoutines
