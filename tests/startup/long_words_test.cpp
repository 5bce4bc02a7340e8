#include "platform/errors.h"
#include "platform/quoted_text.h"
#include "pricing/paper_sheets.h"
#include "pricingdb/price_cell.h"
#include "startup/database_creation.h"
#include "startup/widgets/frm_about.h"
#include "startup_fixture.h"

#include <functional>

using namespace tarvex;

namespace {

class LongWordsTest : public tarvex::testing::StartupFixture {};

// The text of the error `step` ends with; empty when it ends without one.
QString errorOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const OperationError& e) {
        return e.message();
    }
    return {};
}

} // namespace

// A word of 10,000 characters wherever typing or a file can put one into a message: the message
// quotes its first twenty characters and "…", so that no message box grows wider than the screen.
TEST_F(LongWordsTest, AMessageQuotesALongWordCutShort)
{
    installFactoryDatabase();
    const QString word(10000, u'纸');
    DatabaseCreation creation(context);
    creation.Form_Load();
    creation.setCombo2Text(word);
    const auto shown = [this](const std::function<void()>& step) {
        prompts.clear();
        step();
        return prompts.shown().empty() ? QString() : prompts.last().text;
    };
    const struct {
        const char* where;
        QString text;
        std::function<QString()> message;
    } cases[] = {
        {"a table typed to delete, asked about", word, [&] { return shown([&] { creation.CmdDel_Click(); }); }},
        {"a table typed to delete, not found", word,
         [&] {
             prompts.setNextAnswer(PromptAnswer::Yes);
             return shown([&] { creation.CmdDel_Click(); });
         }},
        {"the installation's home page, no web address", word,
         [&] { return shown([&] { openHomePage(context.services, word); }); }},
        {"the installation's home page, not opened", "https://example.org/" + word,
         [&] {
             urlOpens = false;
             return shown([&] { openHomePage(context.services, "https://example.org/" + word); });
         }},
        {"a price row's key in the library", word,
         [&] { return errorOf([&] { (void)priceCell::figureOf(QVariant("x"), "A_YQsj_QZ", {word}, "包装类(元)"); }); }},
        {"a paper size in the library", word, [&] { return errorOf([&] { (void)paperSheets::AreaM2(word); }); }},
    };
    for (const auto& c : cases) {
        const QString message = c.message();
        EXPECT_TRUE(message.contains(quotedText(c.text))) << c.where << ": " << message.left(60).toStdString();
        EXPECT_FALSE(message.contains(c.text.left(21))) << c.where;
    }
}
