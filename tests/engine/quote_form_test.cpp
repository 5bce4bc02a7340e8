/*
 * Pins down how the quotation form behaves as a model of a window: start values, controls reached
 * by array index, and an observer told of changes. A setter stores the new value, adjusts what
 * depends on it, such as a combo's selection or a label's width, and then calls the observer
 * before it returns. Setting an unchanged value is silent. Control arrays can grow and shrink at
 * run time, and focus is kept as a request for the window to pick up.
 */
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
    // Elements 4 to 7 start at "0", while the weight at index 3 starts empty, which is why it is
    // checked apart.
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
    // An array element is named after its array with the index appended; a single control has the
    // bare name. Observers in these tests tell controls apart by these names.
    EXPECT_EQ(f.TxtYSopen[StartupRow::SetUps].objectName(), "TxtYSopen_2");
    EXPECT_EQ(f.CheYSopen.objectName(), "CheYSopen");
    // The highest element is SpotColours at index 3, and at() checks the range.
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
            // The entry is made before the write-back below, so the outer change stands in the
            // list ahead of the one it causes.
            seen << c.objectName() + ":" + QString::number(int(p));
            if (c.objectName() == "strTxtYS_2" && p == ControlProperty::Text && c.text().isEmpty())
                form->strTxtYS[JobRow::SpotColours].setText("0");
        }
    } handler;
    // The handler writes through this pointer, so it has to be set before the form can call it.
    handler.form = &f;
    f.setObserver(&handler);

    f.strTxtYS[JobRow::SpotColours].setText("2");
    // Emptying this box reports strTxtYS_2; inside that call the handler sets strTxtYS_3 from "2"
    // to "0", which is reported in turn. The nested call ends there, because the handler reacts to
    // strTxtYS_2 alone.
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
    // A text equal to an entry selects that entry, here the second one at index 1.
    c.setText("局部");
    EXPECT_EQ(c.listIndex(), 1);
    c.setText("12"); // a typed area is no entry
    EXPECT_EQ(c.listIndex(), -1);
    // The link works the other way too: choosing an index replaces the typed "12" with the entry's
    // text.
    c.setListIndex(0);
    EXPECT_EQ(c.text(), "整版");
    EXPECT_TRUE(rec.saw("StrComGy", ControlProperty::ListIndex));
    c.clearItems();
    EXPECT_EQ(c.listCount(), 0);
    EXPECT_EQ(c.listIndex(), -1);
    // Clearing the list drops the selection but leaves the text, unlike the removal of the
    // selected entry further down.
    EXPECT_EQ(c.text(), "整版");

    // Removing an entry keeps the selection on its entry, or drops it with that entry.
    for (const char* entry : {"请选择", "1092*787", "1194*889"})
        c.addItem(QString::fromUtf8(entry));
    c.setText("1194*889");
    // The selected entry moves from index 2 to 1 as the one before it goes; its text must not
    // change.
    c.removeItem(0);
    EXPECT_EQ(c.items(), (QStringList{"1092*787", "1194*889"}));
    EXPECT_EQ(c.listIndex(), 1);
    EXPECT_EQ(c.text(), "1194*889");
    // Now the selected entry itself is removed, which empties the text along with the selection.
    c.removeItem(1);
    EXPECT_EQ(c.listIndex(), -1);
    EXPECT_EQ(c.text(), "");
}

TEST(QuoteForm, OptionButtonsOfOneArrayExcludeEachOther)
{
    QuoteForm f;
    f.OptPJZ[BindingMethod::PerfectBound].setValue(1);
    // Choosing one button must reset the other without a call from outside.
    f.OptPJZ[BindingMethod::SideStitched].setValue(1);
    EXPECT_EQ(f.OptPJZ[BindingMethod::PerfectBound].value(), 0);
    EXPECT_EQ(f.OptPJZ[BindingMethod::SideStitched].value(), 1);
    // The same index in a different array leaves the first array's choice alone.
    f.OptJJZ[BindingMethod::PerfectBound].setValue(1); // another frame
    EXPECT_EQ(f.OptPJZ[BindingMethod::SideStitched].value(), 1);
}

TEST(QuoteForm, RecordsFocusRequestsForTheWindow)
{
    QuoteForm f;
    RecordingObserver rec;
    f.setObserver(&rec);
    EXPECT_FALSE(f.focusRequest().has_value());
    // The argument asks for the text to be selected as well and comes back as selectAll.
    f.strTxtSeet[PaperRow::Weight].setFocus(true);
    ASSERT_TRUE(f.focusRequest().has_value());
    EXPECT_EQ(f.focusRequest()->name, "strTxtSeet");
    EXPECT_EQ(f.focusRequest()->index, 3);
    EXPECT_TRUE(f.focusRequest()->selectAll);
    EXPECT_TRUE(rec.saw("strTxtSeet_3", ControlProperty::Focus));
    // The request stays until it is cleared, so whoever has carried it out must clear it.
    f.clearFocusRequest();
    EXPECT_FALSE(f.focusRequest().has_value());
}

// Rows of the cost panels and the production lines are loaded at run time: a new element
// takes element 0's size, left, texts and looks, starts hidden, and the window hears of it.
TEST(QuoteForm, ControlArraysGrowAndShrinkFromTheTop)
{
    QuoteForm f;
    struct ArrayObserver final : QuoteFormObserver {
        QStringList seen;
        void controlChanged(FormControl&, ControlProperty) override {}
        void elementLoaded(ControlArray& a, int i) override { seen << "load " + a.at(i).objectName(); }
        // Unloading is told while the element still exists, so its name can be read here; loading
        // is told once the element is in the array.
        void elementUnloading(ControlArray& a, int i) override { seen << "unload " + a.at(i).objectName(); }
    } observer;
    f.setObserver(&observer);
    ControlArray lines(f, ControlKind::Label, QStringLiteral("labPBTitle"), 1);
    FormControl& first = lines.at(0);
    first.setLeft(5400);
    first.setTop(495);
    first.setWidth(3480);
    first.setHeight(240);
    first.setCaption(QStringLiteral("共 8 拼"));
    first.setForeColour(formColour::Red);
    first.setEnabled(false);

    FormControl& second = lines.load(1);
    EXPECT_EQ(second.objectName(), "labPBTitle_1");
    EXPECT_EQ(second.index(), 1);
    EXPECT_EQ(second.array(), &lines);
    EXPECT_EQ(second.left(), 5400);
    EXPECT_EQ(second.width(), 3480);
    EXPECT_EQ(second.height(), 240);
    // The top is the exception among the copied measures: element 0 stands at 495, the new one
    // starts at 0 and must be placed.
    EXPECT_EQ(second.top(), 0);
    EXPECT_EQ(second.caption(), "共 8 拼");
    EXPECT_EQ(second.foreColour(), formColour::Red);
    EXPECT_FALSE(second.isEnabled());
    // Element 0's visibility is not taken over; a new element has to be shown explicitly.
    EXPECT_FALSE(second.isVisible());
    lines.load(2);
    // With elements 0 to 2 loaded, 3 is the one index that load would accept.
    EXPECT_THROW(lines.load(4), std::out_of_range);   // not the next free element
    EXPECT_THROW(lines.unload(1), std::out_of_range); // not the highest
    // Elements go from the highest down, 2 and then 1, and element 0 stays as the pattern for
    // later loads.
    lines.unloadAboveFirst();
    EXPECT_EQ(lines.size(), 1);
    EXPECT_THROW(lines.unload(0), std::out_of_range);
    // The refused calls left no entry, so an observer hears of successful loads and unloads alone.
    EXPECT_EQ(observer.seen,
              (QStringList{"load labPBTitle_1", "load labPBTitle_2", "unload labPBTitle_2", "unload labPBTitle_1"}));
}

TEST(QuoteForm, LooksAreToldLikeAnyOtherChange)
{
    QuoteForm f;
    RecordingObserver rec;
    f.setObserver(&rec);
    FormControl& box = f.strTxtYSpS[SheetRow::Division];
    // The start colour depends on the kind of control: text boxes have the window background,
    // labels the button face.
    EXPECT_EQ(box.backColour(), formColour::WindowBackground);
    EXPECT_EQ(f.La.backColour(), formColour::ButtonFace);
    box.setReadOnly(true);
    box.setBackColour(formColour::LightYellow);
    box.setMaxLength(4);
    f.labSelKF.setUnderline(true);
    f.labSelKF.setForeColour(formColour::DarkRed);
    f.LabZs[Coverage::Product].setBorder(true);
    for (const auto& [name, property] :
         std::vector<std::pair<QString, ControlProperty>>{{"strTxtYSpS_0", ControlProperty::ReadOnly},
                                                          {"strTxtYSpS_0", ControlProperty::BackColour},
                                                          {"strTxtYSpS_0", ControlProperty::MaxLength},
                                                          {"labSelKF", ControlProperty::Underline},
                                                          {"labSelKF", ControlProperty::ForeColour},
                                                          {"LabZs_0", ControlProperty::Border}})
        EXPECT_TRUE(rec.saw(name, property)) << name.toStdString();
    // Emptied so that the repeated setters below can be shown to report nothing.
    rec.changes.clear();
    box.setReadOnly(true);
    box.setMaxLength(4);
    EXPECT_TRUE(rec.changes.empty());
}

// A label that sizes itself is as wide as its caption in the window's font (Chinese
// characters twice as wide as Latin ones) before the caption's change handler runs.
TEST(QuoteForm, ALabelThatSizesItselfFollowsItsCaption)
{
    QuoteForm f;
    FormControl& label = f.La;
    struct WidthAtCaption final : QuoteFormObserver {
        int width = -1;
        void controlChanged(FormControl& c, ControlProperty p) override
        {
            // The width is taken inside the handler, because reading it after setCaption returned
            // could not show that it was already right when the handler ran.
            if (p == ControlProperty::Caption) width = c.width();
        }
    } observer;
    f.setObserver(&observer);
    label.setAutoSize(true);
    label.setCaption(QStringLiteral("色数: 正"));
    // That is 540 + 180 = 720.
    EXPECT_EQ(label.width(), 3 * 180 + 2 * 90); // 色 数 正 wide, ":" and " " narrow
    EXPECT_EQ(observer.width, label.width());
    // Eight narrow characters, namely two brackets and six spaces, and eleven wide ones: 720 +
    // 1980 = 2700.
    EXPECT_EQ(FormControl::textWidth(QStringLiteral("( 其中含专色或金银墨色数     )")), 8 * 90 + 11 * 180);
    label.setAutoSize(false);
    label.setCaption(QStringLiteral("反"));
    // With self-sizing off the width stays at 720, although the single wide character would need
    // just 180.
    EXPECT_EQ(label.width(), 720);
}
