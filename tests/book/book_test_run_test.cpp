#include "book/book_test_run.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using namespace tarvex;
using namespace tarvex::bookTestRun;

namespace {

// The inputs one press writes, as "sheet:pages/开", with "+done" when it also finishes, or
// "-" when it does nothing at all.
std::string pressed(const QString& mode, qint16& step)
{
    const std::optional<Press> p = pressTestButton(mode, step);
    if (!p) return "-";
    std::string r = std::to_string(p->mode) + ":";
    if (p->feed) r += std::to_string(p->feed->innerPages) + "/" + std::to_string(p->feed->productKai);
    if (p->finished) r += "+done";
    return r;
}

std::vector<std::string> presses(const QString& mode, int count, qint16& step)
{
    std::vector<std::string> r;
    for (int i = 0; i < count; ++i)
        r.push_back(pressed(mode, step));
    return r;
}

} // namespace

TEST(BookTestRun, EachPressFeedsTheNextCase)
{
    qint16 step = 0;
    EXPECT_EQ(presses("2", 12, step),
              (std::vector<std::string>{"2:128/16", "2:120/16", "2:240/12", "2:246/12", "2:504/24", "2:528/24",
                                        "2:540/24", "2:200/20", "2:210/20", "2:384/32", "2:368/32+done", "2:128/16"}));
    EXPECT_EQ(step, 1);

    // Modes 1 and 4 stop at the end of their table until the mode box changes.
    for (const auto& [mode, count, first, last] :
         {std::tuple{"4", 16, "4:120/16", "4:376/32+done"}, std::tuple{"1", 12, "1:96/16", "1:416/32+done"}}) {
        step = 0;
        const std::vector<std::string> run = presses(mode, count + 2, step);
        EXPECT_EQ(run.front(), first);
        EXPECT_EQ(run[std::size_t(count) - 1], last);
        EXPECT_EQ(run[std::size_t(count)], std::string(mode) + ":+done");
        EXPECT_EQ(run.back(), std::string(mode) + ":+done");
        EXPECT_EQ(step, count);
    }
    EXPECT_EQ(casesOf(4).size(), 16u);
    EXPECT_EQ(casesOf(1).size(), 12u);
}

TEST(BookTestRun, OtherModesDoNothing)
{
    for (const char* mode : {"3", "", "0", "8", "2.5", "abc", "-2"}) {
        qint16 step = 3;
        EXPECT_EQ(pressed(mode, step), "-") << mode;
        EXPECT_EQ(step, 3) << mode;
    }
    // A number as typed with blanks or a decimal point is still the mode.
    qint16 step = 0;
    EXPECT_EQ(pressed(" 4 ", step), "4:120/16");
    EXPECT_EQ(pressed("4.0", step), "4:128/16");
}
