#pragma once

#include "quotation_totals.h"

#include <QString>
#include <QStringList>

namespace tarvex {

class CostPanels;

namespace quoteList {

// The lines of the quotation list: the records with an amount of the categories "原材料",
// "版材", "印刷", "后加工" and "印前", in that order and each in panel-row order, then `summary`.
// Records of another category (an earlier summary among them) and those at 0 are left out.
// Every quantity, unit price and amount goes as the figure its box charged, in a form the list
// component reads back as that figure.
QStringList printList(const QStringList& records, const QString& summary);

// The summary line: "统计", the product type, the copies priced and the totals.
QString printSummary(const QString& productType, qint32 copies, const quoteTotals::Totals& totals);

} // namespace quoteList

// The menu 打印清单: the quote records become the print list, which the quotation-list
// component stores and shows with the customer's name.
class QuoteListHandOver {
  public:
    explicit QuoteListHandOver(CostPanels& panels) : m_panels(panels) {}

    void modFrint_Click();

  private:
    CostPanels& m_panels;
};

} // namespace tarvex
