#include "book/book_size_checks.h"
#include "support/error_kind.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace tarvex;
using namespace tarvex::bookGeometry;
using namespace tarvex::testing;

namespace {

// A piece of a book: its division of the series' full sheet, its size, the inner sheet division.
struct Piece {
    qint16 kai;
    const char* series;
    float width;
    float height;
    qint16 innerSheetKai;
};

// What a size check left: whether it stops, the feasible sheets, the boxes it showed.
struct SizeCheck {
    bool stops = false;
    QStringList feasible{"left from before"};
    std::vector<PromptRequest> shown;
};

SizeCheck checkSize(const Piece& p, std::optional<PromptAnswer> answer = {})
{
    ScriptedPrompts prompts;
    if (answer) prompts.setNextAnswer(*answer);
    SizeCheck r;
    r.stops = CheckBookSize(r.feasible, prompts, p.kai, p.series, p.width, p.height, p.innerSheetKai);
    r.shown = prompts.shown();
    return r;
}

void expectLastBox(const SizeCheck& r, const QString& text, PromptIcon icon)
{
    ASSERT_FALSE(r.shown.empty());
    EXPECT_EQ(r.shown.back().text, text);
    EXPECT_EQ(r.shown.back().title, "提示");
    EXPECT_EQ(r.shown.back().icon, icon);
}

} // namespace

TEST(CheckBookSize, PiecesThatFitTheirPressSheets)
{
    const struct {
        const char* what;
        Piece piece;
        QStringList feasible;
    } cases[] = {
        {"rotated 4 × 4", {16, "正度", 196, 273, 2}, {"全开", "对开", "四开", "八开"}},
        {"rotated 3 × 2", {6, "正度", 393, 364, 3}, {"全开", "三开"}},
        {"the full sheet", {6, "正度", 393, 364, 1}, {"全开", "三开"}},
        {"large series", {16, "大度", 222, 298, 2}, {"全开", "对开", "四开", "八开"}},
        {"whole millimetres, to even", {16, "正度", 196.5f, 273, 2}, {"全开", "对开", "四开", "八开"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SizeCheck r = checkSize(c.piece);
        EXPECT_FALSE(r.stops);
        EXPECT_EQ(r.feasible, c.feasible);
        EXPECT_TRUE(r.shown.empty());
    }
}

TEST(CheckBookSize, RefusalsSayWhatWouldFit)
{
    // Straight 4 × 4: no eighth, since the columns are not a multiple of 8.
    SizeCheck r = checkSize({16, "正度", 273, 196, 8});
    EXPECT_TRUE(r.stops);
    EXPECT_EQ(r.feasible, QStringList({"全开", "对开", "四开"}));
    expectLastBox(r, "16 开画册八开印可能不支持,也可能有方向,请把横竖尺寸对换一下试试, 或者使用 全开,对开,四开     ",
                  PromptIcon::Critical);

    r = checkSize({6, "正度", 393, 364, 5});
    EXPECT_TRUE(r.stops);
    expectLastBox(r, "6 开画册 5 开印可能不支持,也可能有方向,请把横竖尺寸对换一下试试, 或者使用 全开,三开     ",
                  PromptIcon::Critical);

    // Five columns, an odd number: no press sheet, and 10 is not one of the usual divisions.
    r = checkSize({10, "正度", 218, 393, 1});
    EXPECT_TRUE(r.stops);
    EXPECT_TRUE(r.feasible.isEmpty());
    expectLastBox(r,
                  "抱歉!居然找不到一个符合 10 开 (毛开)尺寸为 218x393 画册规格的印刷开幅,"
                  "请把画册的横竖尺寸对换一下,或者换一个画册开幅试试.    ",
                  PromptIcon::Critical);

    r = checkSize({16, "特度", 196, 273, 2});
    EXPECT_TRUE(r.stops);
    expectLastBox(r, "不支持 16 开 (毛开)尺寸为 196x273 的画册规格印刷开幅,请把画册的横竖尺寸对换一下试试.    ",
                  PromptIcon::Critical);

    ScriptedPrompts prompts;
    QStringList feasible;
    EXPECT_EQ(errorKindOf([&] { CheckBookSize(feasible, prompts, 16, "正度", 0.4f, 273, 2); }),
              OperationError::Kind::DivisionByZero);
}

TEST(CheckBookSize, AnIrregularSizeIsQuestioned)
{
    // 4 × 4 turned, but 1092 mod 260 leaves 52 mm.
    const QString question = "同样是 16开,建议选择另一种画册规格,这种规格可能是异型开幅,继续吗?     ";
    SizeCheck r = checkSize({16, "正度", 185, 260, 2}, PromptAnswer::No);
    EXPECT_TRUE(r.stops);
    EXPECT_EQ(r.feasible, QStringList({"left from before"}));
    expectLastBox(r, question, PromptIcon::Question);

    r = checkSize({16, "正度", 185, 260, 2}, PromptAnswer::Yes);
    EXPECT_TRUE(r.stops);
    EXPECT_TRUE(r.feasible.isEmpty());
    ASSERT_EQ(r.shown.size(), 2u);
    EXPECT_EQ(r.shown.front().text, question);
    expectLastBox(r, "不支持 16 开 (毛开)尺寸为 185x260 的画册规格印刷开幅,请把画册的横竖尺寸对换一下试试.    ",
                  PromptIcon::Critical);
}

TEST(CheckBookSize, AHalfSheetMayOnlyBeCutAlongTheLongEdge)
{
    // 12 pieces of 182 × 393 stand 6 × 2: six columns give a third and a sixth but no half.
    SizeCheck r = checkSize({12, "正度", 182, 393, 2});
    EXPECT_TRUE(r.stops);
    EXPECT_EQ(r.feasible, QStringList({"全开", "三开", "六开"}));
    expectLastBox(r, "12 开画册对开印可能不支持,也可能有方向,请把横竖尺寸对换一下试试, 或者使用 全开,三开,六开     ",
                  PromptIcon::Critical);

    // 4 pieces of 546 × 393 stand 2 × 2: only the long-edge half sheet, if the user agrees.
    for (PromptAnswer answer : {PromptAnswer::Yes, PromptAnswer::No}) {
        r = checkSize({4, "正度", 546, 393, 2}, answer);
        EXPECT_EQ(r.stops, answer == PromptAnswer::No);
        EXPECT_EQ(r.feasible, QStringList({"全开", "长边对开"}));
        expectLastBox(r,
                      "4 开画册不能用常规对开,而只能长边对开,如可以的话,请点击[是],否则采用全开,"
                      "或者退出把横竖尺寸对换一下试试    ",
                      PromptIcon::Question);
    }

    // The count tells that case: 1 when the long-edge half sheet is the only choice besides the full one.
    QStringList feasible;
    PressSheetFlags flags;
    flags[PressSheet::Full] = true;
    flags[PressSheet::LongEdgeHalf] = true;
    qint16 count = 0;
    EXPECT_EQ(FeasibleSizeList(feasible, flags, count), "全开,长边对开");
    EXPECT_EQ(count, 1);
    flags[PressSheet::Half] = true;
    EXPECT_EQ(FeasibleSizeList(feasible, flags, count), "全开,对开,长边对开");
    EXPECT_EQ(count, 0);
    EXPECT_EQ(FeasibleSizeList(feasible, PressSheetFlags(), count), "");
    EXPECT_TRUE(feasible.isEmpty());
}

TEST(CheckCoverPress, TheCoverSheetMustBeAmongTheFeasibleSizes)
{
    const struct {
        QStringList feasible;
        qint16 coverSheetKai;
        std::optional<PromptAnswer> answer;
        bool stops;
        const char* message;
    } cases[] = {
        {{"全开", "对开"}, 2, {}, false, nullptr},
        {{"全开", "长边对开"}, 2, PromptAnswer::Yes, false, "该对开是长边对开,能用吗?    "},
        {{"全开", "长边对开"}, 2, PromptAnswer::No, true, "该对开是长边对开,能用吗?    "},
        {{"全开", "对开"}, 3, {}, true, "抱歉! 16 开封面不支持 3 开印刷,但可用全开;  对开    "},
        {{}, 2, {}, true, "抱歉! 16 开封面不支持 2 开印刷!    "},
    };
    for (const auto& c : cases) {
        ScriptedPrompts prompts;
        if (c.answer) prompts.setNextAnswer(*c.answer);
        EXPECT_EQ(CheckCoverPress(c.feasible, prompts, c.coverSheetKai, 16), c.stops);
        if (!c.message) {
            EXPECT_TRUE(prompts.shown().empty());
            continue;
        }
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_EQ(prompts.last().text, c.message);
        EXPECT_EQ(prompts.last().title, "提示");
    }
}

TEST(CheckOddKai, OnlyTheFirstFittingAlternativeDecides)
{
    // 44开 on a 1092 × 787 sheet.
    const struct {
        qint32 width;
        qint32 height;
        bool full;
    } cases[] = {
        {85, 180, true},  // F \ h = 6 and (G − 2h) \ w = 427 \ 85 = 5
        {180, 80, false}, // F \ h = 13, F \ w = 6, but (G − 2w) \ h = 5: that alternative wants exactly 4
        {180, 100, true}, // F \ h = 10, F \ w = 6 and (G − 2w) \ h = 4
    };
    for (const auto& c : cases) {
        bool full = false;
        CheckOddKai(44, c.width, c.height, 1092, 787, full);
        EXPECT_EQ(full, c.full) << c.width << " x " << c.height;
    }
    // Divisions outside the seven are not tested, and the flag is never cleared.
    for (bool before : {true, false}) {
        bool full = before;
        CheckOddKai(16, 85, 180, 1092, 787, full);
        EXPECT_EQ(full, before);
    }
}
