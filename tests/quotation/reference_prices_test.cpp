/*
 * Checks the price tables that open when a cost row's select button is pressed. A test opens the
 * quotation, sets the rule, product type or stored rows a case depends on, presses a stand-alone
 * row, and reads the table back from the grid model. Every press goes through one shared grid,
 * GridAll, which toggles: with the grid already showing, a press closes it and loads nothing.
 * Tests that want a fresh table therefore hide the grid first, and a test that reads the model
 * after a press relies on the table that press left there.
 */
#include "job_inputs_fixture.h"

using namespace tarvex;
using tarvex::testing::JobInputsFixture;

namespace {

// A cost row as the panels make it: a check box captioned with the item and a select button,
// on a result tab.
class BrowseTest : public JobInputsFixture {
  protected:
    BrowseTest()
    {
        // The button stands far enough right for a 6800 wide grid to fit on its left; one test
        // moves it to 2000 to take that room away.
        button.setLeft(9600);
        button.setTop(1200);
        button.setWidth(300);
        button.setHeight(285);
    }
    ReferencePrices& references() { return panel->references(); }
    const RecordGridModel& grid() { return references().grid(); }
    QStringList headings()
    {
        // Row 0 of the model holds the field names and column 0 is skipped, so entry n of this
        // list is the heading of column n + 1.
        QStringList names;
        for (int c = 1; c < grid().columnCount(); ++c)
            names << grid().data(grid().index(0, c)).toString();
        return names;
    }
    // Presses the row's select button.
    void press(QuoteTab panelTab, const QString& item, const QString& kind = QString())
    {
        rowCheck.setCaption(item);
        quotation->guarded([&] { panel->ShowReferencePrices(panelTab, rowCheck, button, kind); });
    }
    // The table an item of a panel shows (the grid closed first), or nothing.
    QString firstHeading(QuoteTab panelTab, const QString& item)
    {
        // Without this, a grid left open by the previous case would make the press close it, and
        // the result would be empty.
        f().GridAll.setVisible(false);
        press(panelTab, item);
        // Entry 1 is the heading of column 2. QStringList::value gives an empty string when there
        // is no such entry, so an empty result can also mean a table with a single heading.
        return f().GridAll.isVisible() ? headings().value(1) : QString();
    }

    // Declared before the two controls because they are constructed on it, and members are built
    // in declaration order.
    QuoteForm rowForm;
    FormControl rowCheck{rowForm, ControlKind::CheckBox, QStringLiteral("CheGJ"), 0};
    FormControl button{rowForm, ControlKind::CommandButton, QStringLiteral("CmdGJSel"), 0};
};

TEST_F(BrowseTest, TheRulesChooseBetweenTheTwinTables)
{
    open();
    // The values are matched exactly, case included: for the same item "No" gives 开幅 but "no"
    // gives 项目, and for lamination "Yes" does not count as "yes".
    const struct {
        Opt slot;
        const char* value;
        const char* item;
        const char* heading; // the second column shows which table it is
    } cases[] = {
        {Opt::VarnishPerArea, "No", "上光油", "开幅"},   {Opt::VarnishPerArea, "no", "上光油", "项目"},
        {Opt::VarnishPerArea, "", "封面局部UV", "项目"}, {Opt::VarnishPerArea, "yes", "磨光", "项目"},
        {Opt::LaminationPerArea, "yes", "覆膜", "单位"}, {Opt::LaminationPerArea, "Yes", "封面覆膜", "规格"},
        {Opt::TexturePerArea, "yes", "浮雕", "项目"},    {Opt::TexturePerArea, "No", "压纹", "印张开幅"},
        {Opt::FoilPerArea, "yes", "烫金", "加工项目"},   {Opt::FoilPerArea, "", "封面压凸", "收费单位"},
    };
    for (const auto& c : cases) {
        // Set after open() and without reopening, so the rule has to take effect at the next
        // press. Slots keep their value from case to case.
        context.options.set(c.slot, QString::fromUtf8(c.value));
        EXPECT_EQ(firstHeading(QuoteTab::Finishing, QString::fromUtf8(c.item)), QString::fromUtf8(c.heading))
            << c.item << " " << c.value;
    }
    // Printing and finishing share their tables; the cover's rows show the plain item's.
    EXPECT_EQ(firstHeading(QuoteTab::Printing, "封面印刷"), "八开机(元/千印)");
    EXPECT_EQ(firstHeading(QuoteTab::Printing, "内芯开料"), "克重范围");
    EXPECT_EQ(firstHeading(QuoteTab::Finishing, "模切"), "收费单位");
    // Reads the table the die-cutting press above left open; a press in between would change what
    // is checked.
    EXPECT_EQ(headings().value(2), "纸克数<=120克");
    EXPECT_EQ(firstHeading(QuoteTab::Prepress, "封面打样"), "喷墨(元/P)");
    EXPECT_EQ(firstHeading(QuoteTab::Plates, "PS  版"), "元/全开(块)");
    // An empty heading here means the press opened no grid for the item.
    EXPECT_EQ(firstHeading(QuoteTab::Printing, "其它"), "");
    EXPECT_EQ(firstHeading(QuoteTab::Prepress, "单色页打样"), "");
}

TEST_F(BrowseTest, TheDieFormeTableDependsOnTheProductType)
{
    open();
    const struct {
        const char* productType;
        const char* heading;
        const char* third;
    } cases[] = {{"礼品袋", "制版费(元)", "粘袋_穿绳(元/个)"},
                 {"包装(普通)", "起点(元)", "递增(元)"},
                 {"包装(复杂)", "起点(元)", "递增(元)"},
                 {"包装(酒盒)", "起点(元)", "递增(元)"},
                 {"标签广告类", "", ""}};
    for (const auto& c : cases) {
        f().StrComYStype.setText(QString::fromUtf8(c.productType));
        EXPECT_EQ(firstHeading(QuoteTab::Plates, "钢刀版"), QString::fromUtf8(c.heading)) << c.productType;
        // For 标签广告类 no grid opens, and the model is then not consulted, since its headings would
        // not belong to this case.
        if (f().GridAll.isVisible()) {
            EXPECT_EQ(headings().value(2), QString::fromUtf8(c.third));
        }
    }
    // The P and J columns differ in their figures under the same headings.
    f().StrComYStype.setText("包装(普通)");
    // Called only to load the table; the cell is copied before the next call replaces the model's
    // contents.
    firstHeading(QuoteTab::Plates, "钢刀版");
    const QString common = grid().cellText(1, 2);
    f().StrComYStype.setText("包装(酒盒)");
    firstHeading(QuoteTab::Plates, "钢刀版");
    EXPECT_EQ(headings().value(3), "复杂系数");
    EXPECT_NE(grid().cellText(1, 2), common);
}

TEST_F(BrowseTest, TheGridOpensLeftOfTheButtonAndClosesOnTheNextPress)
{
    open();
    FormControl& shown = f().GridAll;
    press(QuoteTab::Finishing, "粘盒");
    ASSERT_TRUE(shown.isVisible());
    EXPECT_EQ(shown.width(), 6500 + 300);
    EXPECT_EQ(shown.height(), 1080);
    const QPoint at = f().windowPlace(button);
    // The grid's right edge meets the button's left edge, and its top lies 5 below the button's
    // bottom, both measured in window coordinates.
    EXPECT_EQ(shown.left() + shown.width(), at.x());
    EXPECT_EQ(shown.top(), at.y() + button.height() + 5);
    EXPECT_EQ(grid().columnWidth(1), 1200);
    EXPECT_GT(grid().recordCount(), 0);
    EXPECT_EQ(grid().cellText(1, 3).count(u'.'), 1);

    // The next press of any select button only closes it.
    press(QuoteTab::Printing, "印刷");
    EXPECT_FALSE(shown.isVisible());
    press(QuoteTab::Printing, "印刷");
    EXPECT_TRUE(shown.isVisible());
    quotation->raise(shown, UserEvent::DblClick);
    EXPECT_FALSE(shown.isVisible());

    // A grid wider than the room left of the button starts at the window's edge.
    button.setLeft(2000);
    // The double-click left the grid closed, so one press is enough to open it at the button's new
    // place.
    press(QuoteTab::Printing, "印刷");
    EXPECT_EQ(shown.left(), 0);
}

TEST_F(BrowseTest, TheFeeRowPointsToTheRulesAndMaterialsShowTheirKind)
{
    open();
    press(QuoteTab::Materials, "管理费");
    ASSERT_EQ(prompts.shown().size(), 1u);
    // The four trailing spaces are part of the expected text.
    EXPECT_EQ(prompts.last().text, "见规则设置    ");
    EXPECT_EQ(prompts.last().icon, PromptIcon::Exclamation);
    EXPECT_FALSE(f().GridAll.isVisible());

    press(QuoteTab::Materials, "封面纸张", "铜版纸");
    EXPECT_EQ(grid().recordCount(), 5);
    EXPECT_EQ(f().GridAll.width(), 6900 + 300);
    f().GridAll.setVisible(false);
    press(QuoteTab::Materials, "覆盖膜", "亚膜");
    EXPECT_EQ(grid().recordCount(), 1);
    EXPECT_EQ(grid().cellText(1, 2), "亚膜");

    // A kind the table does not hold, or an empty table: the field names alone.
    f().GridAll.setVisible(false);
    press(QuoteTab::Materials, "电化铝", "银色");
    EXPECT_TRUE(f().GridAll.isVisible());
    // rowCount includes the heading row, so 1 means no records, whereas recordCount leaves that
    // row out.
    EXPECT_EQ(grid().rowCount(), 1);
    EXPECT_EQ(headings().first(), "报价日期");
    execute("DELETE FROM \"D_GJnH_QZ\"");
    f().GridAll.setVisible(false);
    press(QuoteTab::Finishing, "粘盒");
    EXPECT_TRUE(f().GridAll.isVisible());
    EXPECT_EQ(grid().rowCount(), 1);
    // Still the single message from the fee row: neither an unknown kind nor an emptied table
    // prompts.
    EXPECT_TRUE(prompts.shown().size() == 1u);
}

TEST_F(BrowseTest, DesignRowsShowTheirOwnWorkAndAMissingTableIsTold)
{
    setRows("A_YQsj_QZ", {"执行日期", "项目", "单位", "平面广告商标类(元)", "包装类(元)", "书版类(元/P)"},
            {{"2024-03-01", "设计", "个", 500, 800, 30}, {"2024-03-01", "制作", "P", 50, 80, 20}});
    open();
    press(QuoteTab::Prepress, "制作费");
    // Two rows are stored but only the one whose 项目 is 制作 is shown for the caption 制作费; its stored
    // 80 appears as 80.00.
    ASSERT_EQ(grid().recordCount(), 1);
    EXPECT_EQ(grid().cellText(1, 2), "制作");
    EXPECT_EQ(grid().cellText(1, 6), "80.00");

    execute("DROP TABLE \"B_YQtxt_QZ\"");
    f().GridAll.setVisible(false);
    press(QuoteTab::Prepress, "文字稿排版");
    // The first press gave no message, so this one comes from the dropped table.
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.last().text.contains("B_YQtxt_QZ"));
    EXPECT_FALSE(f().GridAll.isVisible());
}

} // namespace
