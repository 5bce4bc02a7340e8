#include "book/book_size_checks.h"
#include "support/error_kind.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace tarvex;
using namespace tarvex::bookGeometry;
using namespace tarvex::testing;

namespace {

const QString kWasteQuestion4 = "同样是 %1开,建议选择另一种规格,这种规格是异型开幅,继续吗?    ";
const QString kWasteQuestion5 = "同样是 %1开,建议选择另一种规格,这种规格是异型开幅,继续吗?     ";
const QString kLongEdge = "只能长方向对开,可用吗?   ";
const QString kIrregular = "该尺寸不符合 %1 开标准特征,可能是异型开幅,继续吗?    ";
const QString kSwapHint = "该画册规格可能有方向,请把横竖尺寸互换一下试试    ";

// The boxes a check enabled, by their captions, and every box it showed.
struct Outcome {
    QStringList enabled;
    std::vector<PromptRequest> shown;
};

Outcome check(qint16 kai, const QString& series, double width, double height,
              std::initializer_list<PromptAnswer> answers = {})
{
    static const char16_t* const kCaptions[] = {u"全开", u"对开", u"三开", u"四开", u"六开", u"八开"};
    ScriptedPrompts prompts;
    for (PromptAnswer a : answers)
        prompts.setNextAnswer(a);
    const PressSheetFlags flags = CheckSupportedSizes(prompts, kai, series, width, height);
    Outcome r;
    for (std::size_t i = 0; i < std::size(kOfferedSheets); ++i)
        if (flags[kOfferedSheets[i]]) r.enabled << QString::fromUtf16(kCaptions[i]);
    EXPECT_FALSE(flags[PressSheet::LongEdgeHalf]);
    r.shown = prompts.shown();
    return r;
}

QStringList texts(const std::vector<PromptRequest>& shown)
{
    QStringList t;
    for (const PromptRequest& p : shown)
        t << p.text;
    return t;
}

} // namespace

TEST(CheckSupportedSizes, EnablesTheSheetsTheLayoutFits)
{
    const PromptAnswer Y = PromptAnswer::Yes;
    const PromptAnswer N = PromptAnswer::No;
    const struct {
        qint16 kai;
        const char* series;
        double width;
        double height;
        std::initializer_list<PromptAnswer> answers;
        QStringList enabled;
        QStringList questions;
    } cases[] = {
        // Turned 4 × 4, waste 0 and 3 mm.
        {16, "正度", 196, 273, {}, {"全开", "对开", "四开", "八开"}, {}},
        // Upright 4 × 4: 八开 wants upright columns by 8.
        {16, "正度", 273, 196, {}, {"全开", "对开", "四开"}, {}},
        {16, "大度", 222, 298, {}, {"全开", "对开", "四开", "八开"}, {}},
        // Turned 3 × 2: odd columns by 3, two rows.
        {6, "正度", 393, 364, {}, {"全开", "三开"}, {}},
        // Upright 3 × 2: odd columns fit no full sheet.
        {6, "正度", 364, 393, {}, {}, {kSwapHint}},
        // Upright 5 × 2 leaves 241 mm; on Yes the mixed rule: (787 − 392) \ 273 = 1.
        {10, "正度", 196, 273, {Y}, {"全开"}, {kWasteQuestion4.arg(10)}},
        {10, "正度", 196, 273, {N}, {}, {kWasteQuestion4.arg(10)}},
        // The waste question of a turned layout has five blanks: 541 × 262 turned, 10 mm along L.
        {6, "正度", 262, 541, {Y}, {}, {kWasteQuestion5.arg(6)}},
        // 10 mm asks, 9 mm passes: along the long side, then the short side.
        {6, "正度", 541, 262, {Y}, {}, {kWasteQuestion4.arg(6)}},
        {6, "正度", 361, 393, {}, {}, {kSwapHint}},
        {6, "正度", 546, 259, {Y}, {}, {kWasteQuestion4.arg(6)}},
        {6, "正度", 364, 389, {}, {}, {kSwapHint}},
        // 20 fits neither way and has no mixed rule: one question, nothing.
        {20, "正度", 200, 200, {Y}, {}, {kIrregular.arg(20)}},
        {20, "正度", 200, 200, {N}, {}, {kIrregular.arg(20)}},
        // Upright 10 × 2: the half sheet only along the long edge; No keeps 全开.
        {20, "正度", 109, 393, {Y}, {"全开", "对开"}, {kLongEdge}},
        {20, "正度", 109, 393, {N}, {"全开"}, {kLongEdge}},
        // Upright 6 × 2 takes thirds and sixths but no half sheet.
        {12, "正度", 182, 393, {}, {"全开", "三开", "六开"}, {}},
        // Upright 12 × 2: halves, thirds, sixths, quarters; not eighths.
        {24, "大度", 99, 444, {}, {"全开", "对开", "三开", "四开", "六开"}, {}},
        // Turned 5 × 4: columns odd, not by 3: the long-edge question.
        {20, "正度", 196, 218, {Y}, {"全开", "对开"}, {kLongEdge}},
        // Turned 3 × 4: thirds and sixths.
        {12, "正度", 196, 364, {}, {"全开", "三开", "六开"}, {}},
        // Turned 6 × 4: every sheet but the eighth (6 is no multiple of 4).
        {24, "正度", 196, 182, {}, {"全开", "对开", "三开", "四开", "六开"}, {}},
        // A series the window does not offer has no sheet to fill.
        {16, "A4", 196, 273, {N}, {}, {kIrregular.arg(16)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kai) + " " + c.series + " " + std::to_string(c.width) + " x " +
                     std::to_string(c.height));
        const Outcome r = check(c.kai, c.series, c.width, c.height, c.answers);
        EXPECT_EQ(r.enabled, c.enabled);
        EXPECT_EQ(texts(r.shown), c.questions);
        for (const PromptRequest& p : r.shown) {
            EXPECT_EQ(p.title, "提示");
            const bool hint = p.text == kSwapHint;
            EXPECT_EQ(p.icon, hint ? PromptIcon::Critical : PromptIcon::Question);
            EXPECT_EQ(p.buttons, hint ? PromptButtons::Ok : PromptButtons::YesNo);
        }
    }
}

TEST(CheckSupportedSizes, SizesAreReadAsWholeMillimetres)
{
    // 196.4 × 272.6 is 196 × 273; 388.5 rounds to even, 388, which leaves 11 mm of 787.
    EXPECT_EQ(check(16, "正度", 196.4, 272.6).enabled, QStringList({"全开", "对开", "四开", "八开"}));
    EXPECT_EQ(texts(check(6, "正度", 364, 388.5).shown), QStringList{kWasteQuestion4.arg(6)});
    EXPECT_EQ(errorKindOf([] { check(16, "正度", 0.4, 273); }), OperationError::Kind::DivisionByZero);
    EXPECT_EQ(errorKindOf([] { check(16, "正度", 196, 5e9); }), OperationError::Kind::Overflow);
}

// Irregular pieces the user goes on with: each odd division's mixed layout decides 全开 alone.
TEST(CheckOddKaiSizes, MixedLayoutsOfTheOddDivisions)
{
    const struct {
        qint16 kai;
        const char* series;
        double width;
        double height;
        bool full;
        const char* why;
    } cases[] = {
        {10, "正度", 228, 331, true, "(787 - 456) \\ 331 = 1"},
        {10, "正度", 331, 228, false, "(787 - 662) \\ 228 = 0"},
        {14, "正度", 273, 218, true, "1092 \\ 218 = 5 leaving 2, (787 - 546) \\ 218 = 1"},
        {14, "正度", 395, 152, true, "1092 \\ 152 = 7; 787 \\ 152 = 5 leaving 27, (1092 - 790) \\ 152 = 1"},
        {14, "正度", 285, 218, false, "1092 \\ 218 = 5 decides: (787 - 570) \\ 218 = 0"},
        {22, "正度", 182, 211, true, "1092 \\ 182 = 6, (787 - 422) \\ 182 = 2"},
        {22, "正度", 237, 156, true, "1092 \\ 156 = 7, (787 - 474) \\ 156 = 2"},
        {22, "正度", 177, 218, false, "1092 \\ 177 = 6 leaving 30 decides: (787 - 436) \\ 177 = 1"},
        {24, "正度", 175, 196, true, "both 787 \\ 196 and 787 \\ 175 = 4, (1092 - 700) \\ 196 = 2"},
        {34, "正度", 182, 136, true, "1092 \\ 182 = 6, (787 - 364) \\ 136 = 3"},
        {34, "正度", 136, 182, false, "1092 \\ 136 = 8"},
        {36, "大度", 116, 196, true, "889 \\ 196 = 4, (1194 - 696) \\ 196 = 2"},
        {44, "正度", 106, 181, true, "1092 \\ 181 = 6, (787 - 362) \\ 106 = 4"},
        {44, "正度", 180, 80, false, "1092 \\ 180 = 6 but (787 - 360) \\ 80 = 5, not exactly 4"},
        {44, "正度", 180, 100, true, "1092 \\ 180 = 6, (787 - 360) \\ 100 = 4"},
        {18, "正度", 200, 200, false, "no mixed rule"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kai) + " " + c.why);
        EXPECT_EQ(CheckOddKaiSizes(c.kai, FullSheetOf(c.series), c.width, c.height), c.full);
        // Through the window's check: the one question asked (about waste or an irregular
        // size), then only 全开 or nothing.
        const Outcome r = check(c.kai, c.series, c.width, c.height, {PromptAnswer::Yes});
        EXPECT_EQ(r.enabled, c.full ? QStringList{"全开"} : QStringList{});
        EXPECT_EQ(r.shown.size(), 1u);
    }
}
