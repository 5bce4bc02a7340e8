/*
 * Checks the list helpers, which change the caller's list in place: sorting by a numeric field cut
 * out of each item, and dropping repeats.
 */
#include "platform/errors.h"
#include "platform/list_routines.h"

#include <gtest/gtest.h>

using namespace tarvex;
using listRoutines::SortOrder;

TEST(SortKeyedCollection, SortsByANumericFieldAndKeepsTiesInOrder)
{
    QStringList installs{"14@/opt/x4/", "12@/opt/c12/", "13@/opt/c13/"};
    listRoutines::SortKeyedCollection(installs, 0, SortOrder::Ascending, "@");
    EXPECT_EQ(installs, (QStringList{"12@/opt/c12/", "13@/opt/c13/", "14@/opt/x4/"}));
    listRoutines::SortKeyedCollection(installs, 0, SortOrder::Descending, "@");
    EXPECT_EQ(installs, (QStringList{"14@/opt/x4/", "13@/opt/c13/", "12@/opt/c12/"}));

    QStringList sizes{"a:3", "b:1", "c:3", "d:2"};
    // Field 1 is the part after the colon. Descending is not ascending reversed: a:3 and c:3 tie,
    // and a stays ahead of c.
    listRoutines::SortKeyedCollection(sizes, 1, SortOrder::Descending, ":");
    EXPECT_EQ(sizes, (QStringList{"a:3", "c:3", "d:2", "b:1"}));
}

TEST(SortKeyedCollection, ABadKeyStopsWithTheListUnchanged)
{
    // The good keys 2 and 1 are out of order around the bad one, so a sort that moved items before
    // failing would show.
    QStringList items{"2@x", "abc@y", "1@z"};
    const QStringList before = items;
    EXPECT_THROW(listRoutines::SortKeyedCollection(items, 0, SortOrder::Ascending, "@"), OperationError);
    EXPECT_EQ(items, before);

    // One item is never compared, so its key is never read.
    QStringList single{"abc@y"};
    EXPECT_NO_THROW(listRoutines::SortKeyedCollection(single, 0, SortOrder::Ascending, "@"));
    EXPECT_EQ(single, QStringList{"abc@y"});
}

TEST(DedupeCollection, KeepsFirstAppearances)
{
    // The last item stays because the comparison is case-sensitive.
    QStringList items{"a", "b", "a", "c", "b", "A"};
    listRoutines::DedupeCollection(items);
    EXPECT_EQ(items, (QStringList{"a", "b", "c", "A"}));
    QStringList empty;
    listRoutines::DedupeCollection(empty);
    EXPECT_TRUE(empty.isEmpty());
}
