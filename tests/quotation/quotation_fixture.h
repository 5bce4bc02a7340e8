#pragma once

#include "context/program_context.h"
#include "quotation/quotation_controller.h"
#include "quotation/quotation_services.h"
#include "support/fake_machine.h"

#include <QDir>
#include <QStringList>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tarvex::testing {

// The windows the logic opens, as a list of what was asked: "self", "hide", "notice", "modeHelp",
// "corelLink", "about:<title>", "topMost:0/1", "loadBook", "showBook", "unloadBook". The notice
// and the book window can act as the user would.
class RecordingWindows final : public QuotationWindows {
  public:
    void showSelf() override { calls << QStringLiteral("self"); }
    void showFirstUseNotice() override
    {
        calls << QStringLiteral("notice");
        if (onNotice) onNotice();
    }
    void showModeHelp() override { calls << QStringLiteral("modeHelp"); }
    void showCorelLinkSettings(CorelLinkSettings&) override
    {
        calls << QStringLiteral("corelLink");
        if (onCorelLink) onCorelLink();
    }
    void showAbout(const QString& titleLine) override { calls << QStringLiteral("about:") + titleLine; }
    void setTopMost(bool topMost) override { calls << QStringLiteral("topMost:%1").arg(int(topMost)); }
    void hideSelf() override { calls << QStringLiteral("hide"); }
    void loadBookWindow() override
    {
        calls << QStringLiteral("loadBook");
        bookLoaded = true;
    }
    bool bookWindowLoaded() const override { return bookLoaded; }
    FormControl* focusedBox() override { return focused; }
    void showBookWindow() override
    {
        if (!bookLoaded) loadBookWindow();
        calls << QStringLiteral("showBook");
        if (onBookWindow) onBookWindow();
    }
    void unloadBookWindow() override
    {
        calls << QStringLiteral("unloadBook");
        bookLoaded = false;
    }

    QStringList calls;
    bool bookLoaded = false;
    // The box the user is typing into.
    FormControl* focused = nullptr;
    std::function<void()> onNotice;
    std::function<void()> onCorelLink;
    // What the user does in the book window: "完 成" writes the book strings.
    std::function<void()> onBookWindow;
};

// Pop-up menus answered from a queue of item names; an empty queue dismisses the menu.
class ScriptedPopups final : public PopupService {
  public:
    FormControl* popUp(const PopupMenu& menu) override
    {
        shown.push_back(menu.menu->objectName());
        lastAt = menu.at;
        if (choices.empty()) return nullptr;
        const QString choice = choices.front();
        choices.pop_front();
        for (FormControl* item : menu.items)
            if (item->objectName() == choice && item->isEnabled() && item->isVisible()) return item;
        return nullptr;
    }
    void setNextChoice(const QString& itemName) { choices.push_back(itemName); }

    std::deque<QString> choices;
    QStringList shown;
    std::optional<QPoint> lastAt; // where the last menu was asked for; nothing for at the mouse
};

// The cost panels as a record of what the window asked of them.
class RecordingResults final : public ResultPanels {
  public:
    void SortCostItems(const QStringList& items) override
    {
        calls << QStringLiteral("SortCostItems");
        sortedItems = items;
    }
    void SumQuotation() override { calls << QStringLiteral("SumQuotation"); }
    void ShowGrossProfit() override { calls << QStringLiteral("ShowGrossProfit"); }
    void ShowCancelledList() override { calls << QStringLiteral("ShowCancelledList"); }
    void RebuildQuoteItems() override { calls << QStringLiteral("RebuildQuoteItems"); }
    void ShowPlateParams(bool createLines) override
    {
        calls << QStringLiteral("ShowPlateParams:%1").arg(int(createLines));
    }
    void ClearResult() override { calls << QStringLiteral("ClearResult"); }
    int count(const QString& call) const { return int(calls.count(call)); }

    QStringList calls;
    QStringList sortedItems;
};

class RecordingJobInputs final : public JobInputs {
  public:
    void LoadKindCombos() override { calls << QStringLiteral("LoadKindCombos"); }
    void ReloadPaperKinds(bool bookMode) override { calls << QStringLiteral("ReloadPaperKinds:%1").arg(int(bookMode)); }
    void ReloadMaterialKinds(bool bookMode) override
    {
        calls << QStringLiteral("ReloadMaterialKinds:%1").arg(int(bookMode));
    }
    void LayoutSheetRow(const QString& caption) override { calls << QStringLiteral("LayoutSheetRow:") + caption; }
    void ShowReferencePrices(QuoteTab, const FormControl& rowCheck, const FormControl&, const QString&) override
    {
        calls << QStringLiteral("ShowReferencePrices:") + rowCheck.caption();
    }

    QStringList calls;
};

// A program folder with the installation settings and a pricing library (a copy of the
// factory database), the machine as fakes and the program-wide context over them, set as
// the start-up load leaves it for a library in use.
class QuotationFixture : public ::testing::Test, protected FakeMachine {
  protected:
    QuotationFixture();

    // The settings file's value, without creating the key.
    QString setting(const QString& section, const QString& key) const;
    // Changes one field of the library's pricing rules.
    void setLibraryOption(Opt slot, const QString& value);
    // The window's logic, loaded.
    QuotationController& load();
    // A single product the input check accepts: the boxes of the sample packaging job on their
    // sheet, 10000 of 白卡纸 on a 4开 sheet, 4 up, without its finishing, design or proofs.
    void fillPackagingJob();

    ScriptedDialogs dialogs;
    QString library;
    ProgramContext context;
    RecordingWindows shown;
    ScriptedPopups popups;
    RecordingResults results;
    RecordingJobInputs inputs;
    std::unique_ptr<QuotationController> quotation;
};

} // namespace tarvex::testing
