#include "quote_list_hand_over.h"

#include "components/contracts/quote_list_printer.h"
#include "context/program_context.h"
#include "cost_panel.h"
#include "cost_panels.h"
#include "platform/component_loader.h"
#include "platform/list_routines.h"
#include "platform/numeric.h"
#include "platform/program_folder.h"
#include "platform/prompt_service.h"
#include "quotation_controller.h"

namespace tarvex {

namespace quoteList {

namespace {

enum RecordField { Quantity = 2, UnitPrice = 4, Amount = 5 };

// A figure of a record as the list component reads it back: its grouping commas taken out, a
// plain decimal. A box's text that it would read otherwise, or not at all ("1，000", "１０００"
// as an input method types them), goes to the list as the figure its box charged, written anew.
QString handedOverFigure(const QString& text, QString (*write)(double))
{
    const double charged = num::writtenFigure(text).value_or(0.0);
    QString plain = text;
    plain.remove(u',');
    if (num::isNumeric(plain) && num::strictNumber(plain) == charged) return text;
    return write(charged);
}

QString quantityText(double quantity)
{
    // A row's quantity is charged as the single its box holds.
    return num::plainText(static_cast<float>(quantity));
}

QString priceText(double price)
{
    return num::plainText(price);
}

// A record as the list takes it: every figure one the component reads as the row charged it.
QString handedOverRecord(const QString& record)
{
    QStringList fields = record.split(u'@');
    if (fields.size() <= Amount) return record;
    fields[Quantity] = handedOverFigure(fields[Quantity], quantityText);
    fields[UnitPrice] = handedOverFigure(fields[UnitPrice], priceText);
    fields[Amount] = handedOverFigure(fields[Amount], amountText);
    return fields.join(u'@');
}

} // namespace

QStringList printList(const QStringList& records, const QString& summary)
{
    QStringList list;
    for (const char* category : {"原材料", "版材", "印刷", "后加工", "印前"}) {
        QStringList group;
        for (const QString& record : records) {
            const QStringList fields = record.split(u'@');
            if (fields.value(0) == QString::fromUtf8(category) &&
                num::writtenFigure(fields.value(Amount)).value_or(0.0) != 0.0)
                group.append(handedOverRecord(record));
        }
        listRoutines::SortKeyedCollection(group, 6, listRoutines::SortOrder::Ascending, QStringLiteral("@"));
        list.append(group);
    }
    list.append(summary);
    return list;
}

QString printSummary(const QString& productType, qint32 copies, const quoteTotals::Totals& totals)
{
    // The copies as a single shows them, as every figure of the line.
    QStringList fields{QStringLiteral("统计"), productType, num::plainText(static_cast<float>(copies))};
    for (float total : totals)
        fields.append(num::plainText(total));
    return fields.join(u'@');
}

} // namespace quoteList

void QuoteListHandOver::modFrint_Click()
{
    QuotationController& window = m_panels.window();
    TarvexForm& f = window.form();
    ProgramContext& context = window.context();
    // The list is the figures the boxes show: one still being typed is settled first.
    if (m_panels.settleFocusedFigure()) return;
    if (!f.QuoteItems.isEmpty()) {
        const QString productType = f.BookMode ? QStringLiteral("书版") : f.StrComYStype.text();
        const QString summary = quoteList::printSummary(productType, f.PricedCopies, m_panels.totals().QuoteTotals());
        f.QuoteItems = quoteList::printList(f.QuoteItems, summary);
    } else if (!context.prompts().askYesNo(
                   {.title = kNoticeTitle, .text = QStringLiteral("您还没有计算,要打印上次的记录吗?    ")})) {
        return;
    }
    Component<QuoteListPrinter> printer =
        context.services.components.create<QuoteListPrinter>(QStringLiteral("PradnelDll.iStartCls"), context.prompts());
    if (!printer) {
        context.prompts().show({.title = kNoticeTitle,
                                .text = QStringLiteral("不能打印清单:") + printer.error(),
                                .icon = PromptIcon::Exclamation});
        return;
    }
    printer->iStar(f.QuoteItems, ProgramFolder::path(), context.startup.CompanyName);
}

} // namespace tarvex
