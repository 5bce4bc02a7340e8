/*
 * Checks how the form's fixed choice lists are filled and how the finishing kind list is placed
 * among its options. LoadedForm supplies a form with its lists ready, while the tests on filling
 * order and varnish loading start from a bare QuoteForm and call InitCombos themselves.
 * InitVarnish takes the index of the picked option, 0 to 3, and with any other number tried here
 * it just hides and empties the list. Calls on one form follow each other, so each starts from the
 * layout the previous one left.
 */
#include "engine/fixed_lists.h"
#include "engine_fixtures.h"

#include <gtest/gtest.h>

using namespace tarvex;
using namespace tarvex::testing;

// The option joins size and colours with a hyphen and each half is judged alone: "对开机" without a
// second half still selects the size, while "十开机-七色机" matches neither list. The cover press takes
// the same defaults as the main press.
TEST(InitCombos, DefaultPressComesFromFieldTwentyOne)
{
    struct Case {
        QString field;
        QString size;
        QString colours;
    };
    const Case cases[] = {
        {"对开机-四色机", "对开机", "四色机"},
        {"全开机-单色机", "全开机", "单色机"},
        {"八开机-六色机", "八开机", "六色机"},
        // A damaged field selects no size and leaves the colours for the user to choose.
        {"", "", "未选择"},
        {"对开机", "对开机", "未选择"},
        {"十开机-七色机", "", "未选择"},
    };
    for (const Case& c : cases) {
        // The option is handed over as the form is built, so each case needs a form of its own.
        LoadedForm lf(optionsWith({{Opt::DefaultPress, c.field}}));
        EXPECT_EQ(lf.form.StrComYJ[JobCombo::PressSize].text(), c.size) << c.field.toStdString();
        EXPECT_EQ(lf.form.StrComYJ[JobCombo::CoverPressSize].text(), c.size) << c.field.toStdString();
        EXPECT_EQ(lf.form.StrComYJ[JobCombo::PressColours].text(), c.colours) << c.field.toStdString();
        EXPECT_EQ(lf.form.StrComYJ[JobCombo::CoverPressColours].text(), c.colours) << c.field.toStdString();
    }
}

TEST(InitCombos, FillsTheFixedListsAndSelectsTheirDefaults)
{
    LoadedForm lf;
    QuoteForm& f = lf.form;
    EXPECT_EQ(f.StrComYJ[JobCombo::PressSize].items(), (QStringList{"四开机", "对开机", "全开机", "八开机"}));
    EXPECT_EQ(f.StrComYJ[JobCombo::PressColours].items(),
              (QStringList{"单色机", "双色机", "四色机", "五色机", "六色机", "未选择"}));
    EXPECT_EQ(f.StrComYJ[JobCombo::CoverPressSize].items(), f.StrComYJ[JobCombo::PressSize].items());
    EXPECT_EQ(f.StrComYJ[JobCombo::CoverPressColours].items(), f.StrComYJ[JobCombo::PressColours].items());
    EXPECT_EQ(f.StrComYJ[JobCombo::Prepress].items(),
              (QStringList{"设计制作", "仅设计", "仅制作", "文字稿排版", "不计"}));
    EXPECT_EQ(f.StrComYJ[JobCombo::Prepress].text(), "仅制作");
    EXPECT_EQ(f.StrComYJ[JobCombo::Proofing].items(),
              (QStringList{"印刷打样", "印刷打样(专色)", "数码打样", "喷墨打样", "不计"}));
    EXPECT_EQ(f.StrComYJ[JobCombo::Proofing].text(), "喷墨打样");
    EXPECT_EQ(f.StrComYStype.items(),
              (QStringList{"包装(普通)", "包装(复杂)", "包装(酒盒)", "礼品袋", "标签广告类", "书版"}));
    EXPECT_EQ(f.StrComYStype.text(), "包装(普通)");

    EXPECT_EQ(f.StrComCL[Material::Paper].items(),
              (QStringList{"白板纸", "白卡纸", "玻璃卡", "高光泽", "瓦楞纸", "不干胶纸", "胶版纸", "拷贝纸",
                           "打字纸", "有光纸", "书写纸", "新闻纸", "无碳纸", "亚粉纸",   "画报纸", "商标纸",
                           "牛皮纸", "特种纸", "书面纸", "压纹纸", "花纹纸", "无"}));
    EXPECT_EQ(f.StrComCL[Material::Backing].items(),
              (QStringList{"白板纸", "瓦楞纸", "白卡纸", "玻璃卡", "高光泽", "牛皮纸", "黄纸板", "无"}));
    EXPECT_EQ(f.StrComCL[Material::Film].items(), (QStringList{"光膜", "亚膜", "镭射膜", "其它膜", "无"}));
    EXPECT_EQ(f.StrComCL[Material::Foil].items(), (QStringList{"红色", "金色", "蓝色", "绿色", "其它色", "无"}));
    // In all four material lists "无" is the last entry. The index is checked beside the text,
    // because the text alone would not prove that the entry is selected.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.StrComCL.at(i).text(), "无") << i;
        EXPECT_EQ(f.StrComCL.at(i).listIndex(), f.StrComCL.at(i).listCount() - 1) << i;
    }
}

// The window runs a list's change handler as it is filled and selected, so the lists are
// done one after the other in a fixed order, each selected before the next is filled.
TEST(InitCombos, FillsAndSelectsTheListsInTurn)
{
    QuoteForm f;
    RecordingObserver rec;
    // The observer has to be attached before InitCombos runs; LoadedForm would already have filled
    // the lists by then.
    f.setObserver(&rec);
    jobLists::InitCombos(f, optionsWith());
    QStringList order;
    for (const auto& [name, property] : rec.changes) {
        if (property != ControlProperty::Items && property != ControlProperty::ListIndex) continue;
        const QString step = name + (property == ControlProperty::Items ? ":fill" : ":select");
        // Repeated reports of one step in a row count once, so a list may be filled item by item.
        // A list filled again after its selection would still show as an extra step.
        if (order.isEmpty() || order.last() != step) order << step;
    }
    // The press lists, 0, 1, 4 and 5, come before lists 2 and 3, so the order is not that of the
    // indexes.
    QStringList expected;
    for (const char* name : {"StrComYJ_0", "StrComYJ_1", "StrComYJ_4", "StrComYJ_5", "StrComYJ_2", "StrComYJ_3",
                             "StrComYStype", "StrComGy", "StrComCL_0", "StrComCL_1", "StrComCL_2", "StrComCL_3"})
        expected << QString(name) + ":fill" << QString(name) + ":select";
    EXPECT_EQ(order, expected);
}

TEST(InitCombos, LoadsTheVarnishListBeforeTheWindowEmptiesIt)
{
    QuoteForm f;
    jobLists::InitCombos(f, optionsWith());
    // InitCombos loads four kinds; InitVarnish(f, 2) loads five, with "光油磨光" among them.
    EXPECT_EQ(f.StrComGy.items(), (QStringList{"光油", "吸塑油", "UV油", "局部UV"}));
    EXPECT_EQ(f.StrComGy.text(), "光油");
    jobLists::InitVarnish(f, 10);
    EXPECT_EQ(f.StrComGy.listCount(), 0);
    EXPECT_TRUE(f.StrComGy.text().isEmpty());
    EXPECT_FALSE(f.StrComGy.isVisible());
}

namespace {

// Left edges of the finishing row, the kind list last.
std::vector<int> rowLefts(const QuoteForm& f)
{
    return {f.strOpt[SurfaceFinish::Texture].left(), f.strOpt[SurfaceFinish::Relief].left(),
            f.strOpt[SurfaceFinish::Varnish].left(), f.strOpt[SurfaceFinish::Polish].left(), f.StrComGy.left()};
}

// Where the next control of the row begins: the right edge plus a gap of 30.
int rightOf(const FormControl& c)
{
    return c.left() + c.width() + 30;
}

} // namespace

TEST(InitVarnish, PlacesTheKindListBesideThePickedOption)
{
    LoadedForm lf;
    QuoteForm& f = lf.form;
    // Shown first, so that finding it hidden below proves that the call hid it.
    f.La.setVisible(true);

    jobLists::InitVarnish(f, 2);
    EXPECT_TRUE(f.StrComGy.isVisible());
    EXPECT_FALSE(f.La.isVisible());
    EXPECT_EQ(f.StrComGy.items(), (QStringList{"光油", "光油磨光", "吸塑油", "UV油", "局部UV"}));
    EXPECT_EQ(f.StrComGy.text(), "光油");
    // The list is wedged in after the picked option, and the option that follows moves to the
    // right of the list.
    EXPECT_EQ(f.StrComGy.left(), rightOf(f.strOpt[SurfaceFinish::Varnish]));
    EXPECT_EQ(f.strOpt[SurfaceFinish::Polish].left(), rightOf(f.StrComGy));

    jobLists::InitVarnish(f, 3);
    EXPECT_FALSE(f.StrComGy.isVisible());
    EXPECT_EQ(f.StrComGy.listCount(), 0);
    EXPECT_TRUE(f.StrComGy.text().isEmpty());
    // Without the list the options close up, each starting 30 after the one before.
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(f.strOpt.at(i).left(), rightOf(f.strOpt.at(i - 1))) << i;

    jobLists::InitVarnish(f, 0);
    EXPECT_EQ(f.StrComGy.left(), rightOf(f.strOpt[SurfaceFinish::Texture]));
    EXPECT_EQ(f.strOpt[SurfaceFinish::Relief].left(), rightOf(f.StrComGy));
    // Picking the same option twice must not add its entries a second time.
    jobLists::InitVarnish(f, 0);
    EXPECT_EQ(f.StrComGy.items(), (QStringList{"整版", "局部"}));
    EXPECT_EQ(f.StrComGy.text(), "整版");

    jobLists::InitVarnish(f, 1);
    EXPECT_EQ(f.strOpt[SurfaceFinish::Relief].left(), rightOf(f.strOpt[SurfaceFinish::Texture]));
    EXPECT_EQ(f.StrComGy.left(), rightOf(f.strOpt[SurfaceFinish::Relief]));
    EXPECT_EQ(f.strOpt[SurfaceFinish::Varnish].left(), rightOf(f.StrComGy));
    EXPECT_EQ(f.StrComGy.items(), (QStringList{"整版", "局部"}));
}

TEST(InitVarnish, AnUnknownModeOnlyHidesAndEmptiesTheList)
{
    LoadedForm lf;
    QuoteForm& f = lf.form;
    // Lays the row out with the list in it first, so that the unknown mode has a changed layout to
    // leave alone.
    jobLists::InitVarnish(f, 0);
    const auto before = rowLefts(f);
    jobLists::InitVarnish(f, 7);
    EXPECT_FALSE(f.StrComGy.isVisible());
    EXPECT_EQ(f.StrComGy.listCount(), 0);
    EXPECT_EQ(rowLefts(f), before);
}
