#include "engine/quote_form.h"
#include "engine_fixtures.h"

#include <gtest/gtest.h>

using namespace tarvex;
using tarvex::testing::RecordingObserver;

TEST(QuoteForm, StartsWithTheWindowsDesignValues)
{
    QuoteForm f;
    EXPECT_EQ(f.strTxtYS[JobRow::Quantity].text(), "10000");
    EXPECT_EQ(f.strTxtYS[JobRow::FrontColours].text(), "4");
    EXPECT_EQ(f.strTxtYS[JobRow::BackColours].text(), "0");
    EXPECT_EQ(f.strTxtYS[JobRow::SpotColours].text(), "0");
    EXPECT_EQ(f.strTxtYSpS[SheetRow::Division].text(), "2");
    EXPECT_EQ(f.strTxtYSpS[SheetRow::CustomHeight].text(), "0");
    EXPECT_EQ(f.strTxtYSpS[SheetRow::Ups].text(), "16");
    for (int i = 4; i <= 7; ++i) {
        EXPECT_EQ(f.strTxtSeet.at(i).text(), "0") << i;
        EXPECT_EQ(f.strTxtBK.at(i).text(), "0") << i;
    }
    EXPECT_TRUE(f.strTxtSeet[PaperRow::Weight].text().isEmpty());
    EXPECT_EQ(f.labSelKF.caption(), "正度");
    EXPECT_EQ(f.SizeModeText, "标准");
    EXPECT_EQ(f.CheYSopen.caption(), "印刷开机费");
    EXPECT_EQ(f.CheYSopenF.caption(), "封面开机费");
    EXPECT_EQ(f.Label10[StartupGroup::Product].caption(), "装版套数");
    EXPECT_EQ(f.La.caption(), "请输入单个产品要压纹的面积(平方厘米)");
    EXPECT_FALSE(f.StrComGy.isVisible());
    EXPECT_EQ(f.TxtYSopen.size(), 3);
    EXPECT_EQ(f.StrComYJ.size(), 6);
    EXPECT_EQ(f.TxtYSopen[StartupRow::SetUps].objectName(), "TxtYSopen_2");
    EXPECT_EQ(f.CheYSopen.objectName(), "CheYSopen");
    EXPECT_THROW(f.strTxtYS.at(4), std::out_of_range);
}

// The window runs its change handler inside the setter, so a handler that writes back
// into the form sees the new text and its own write is told in turn.
TEST(QuoteForm, TellsTheObserverOfEachRealChangeAtOnce)
{
    QuoteForm f;
    struct Handler final : QuoteFormObserver {
        QuoteForm* form = nullptr;
        QStringList seen;
        void controlChanged(FormControl& c, ControlProperty p) override
        {
            seen << c.objectName() + ":" + QString::number(int(p));
            if (c.objectName() == "strTxtYS_2" && p == ControlProperty::Text && c.text().isEmpty())
                form->strTxtYS[JobRow::SpotColours].setText("0");
        }
    } handler;
    handler.form = &f;
    f.setObserver(&handler);

    f.strTxtYS[JobRow::SpotColours].setText("2");
    f.strTxtYS[JobRow::BackColours].setText("");
    EXPECT_EQ(f.strTxtYS[JobRow::SpotColours].text(), "0");
    const QString text = QString::number(int(ControlProperty::Text));
    EXPECT_EQ(handler.seen, (QStringList{"strTxtYS_3:" + text, "strTxtYS_2:" + text, "strTxtYS_3:" + text}));

    handler.seen.clear();
    f.strTxtYS[JobRow::BackColours].setText(""); // unchanged: no change handler
    f.picFmKF.setHeight(360);                    // unchanged design height
    f.CheCTP.setValue(0);
    EXPECT_TRUE(handler.seen.isEmpty());
}

TEST(QuoteForm, ComboTextAndSelectionFollowEachOther)
{
    QuoteForm f;
    RecordingObserver rec;
    f.setObserver(&rec);
    FormControl& c = f.StrComGy;
    c.addItem("整版");
    c.addItem("局部");
    c.setText("局部");
    EXPECT_EQ(c.listIndex(), 1);
    c.setText("12"); // a typed area is no entry
    EXPECT_EQ(c.listIndex(), -1);
    c.setListIndex(0);
    EXPECT_EQ(c.text(), "整版");
    EXPECT_TRUE(rec.saw("StrComGy", ControlProperty::ListIndex));
    c.clearItems();
    EXPECT_EQ(c.listCount(), 0);
    EXPECT_EQ(c.listIndex(), -1);
    EXPECT_EQ(c.text(), "整版");
}

TEST(QuoteForm, OptionButtonsOfOneArrayExcludeEachOther)
{
    QuoteForm f;
    f.OptPJZ[BindingMethod::PerfectBound].setValue(1);
    f.OptPJZ[BindingMethod::SideStitched].setValue(1);
    EXPECT_EQ(f.OptPJZ[BindingMethod::PerfectBound].value(), 0);
    EXPECT_EQ(f.OptPJZ[BindingMethod::SideStitched].value(), 1);
    f.OptJJZ[BindingMethod::PerfectBound].setValue(1); // another frame
    EXPECT_EQ(f.OptPJZ[BindingMethod::SideStitched].value(), 1);
}

TEST(QuoteForm, RecordsFocusRequestsForTheWindow)
{
    QuoteForm f;
    RecordingObserver rec;
    f.setObserver(&rec);
    EXPECT_FALSE(f.focusRequest().has_value());
    f.strTxtSeet[PaperRow::Weight].setFocus(true);
    ASSERT_TRUE(f.focusRequest().has_value());
    EXPECT_EQ(f.focusRequest()->name, "strTxtSeet");
    EXPECT_EQ(f.focusRequest()->index, 3);
    EXPECT_TRUE(f.focusRequest()->selectAll);
    EXPECT_TRUE(rec.saw("strTxtSeet_3", ControlProperty::Focus));
    f.clearFocusRequest();
    EXPECT_FALSE(f.focusRequest().has_value());
}
