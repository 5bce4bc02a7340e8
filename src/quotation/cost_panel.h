#pragma once

#include "cost_panel_controls.h"
#include "engine/cost_rows.h"
#include "tarvex_form.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace tarvex {

class CostPanels;

// The controls of one panel's rows.
struct PanelRows {
    ControlArray& Che; // caption: the item
    ControlArray* E;   // the kind, materials only
    ControlArray& A;   // quantity
    ControlArray& B;   // unit
    ControlArray& C;   // unit price
    ControlArray& D;   // amount
    ControlArray& Sel; // reference prices
};

// What sets one panel apart from the others.
struct PanelSpec {
    CostCategory category;
    QString code; // cost category of the item list: "CL", "BC", "YS", "GJ", "YQ"
    QuoteTab tab;
    QString quoteCategory; // field 0 of the panel's quote records
    QString sumCaption;
    // Row 0 stands at topBase − 300 × the number of rows; printing centres 13 and more rows.
    int topBase = 4300;
    bool centreLongLists = false;
    int selectLeft = 0; // the reference-price button of row 0; 0 keeps the design's
    int boxGap = 20;    // between the boxes of a row, placed from the reference-price button leftwards
    int checkGap = 20;  // between the check box and the first box
    // The check box's width for a single product and for a book; 0 keeps the design width.
    int productCheckWidth = 0;
    int bookCheckWidth = 0;
    // "其它" is a free row: it shows its amount box alone, unlocked for a typed amount that is
    // formatted only when the box is left.
    bool freeRow = false;
    // A ticked row switched off by the pricing rules loses its record when it is clicked.
    bool switchedOffRows = false;
    // The sum adds each amount as a single.
    bool singleSum = false;
};

// One cost panel without its widgets: the rows a calculation fills and prices, the handlers
// that keep amounts, the category sum and the quote records in step with the user's edits.
// Setting a box from code runs its handler, exactly as the user's edit does.
class CostPanel {
  public:
    CostPanel(CostPanels& owner, TarvexForm& form, PanelSpec spec, PanelRows rows);
    CostPanel(const CostPanel&) = delete;
    CostPanel& operator=(const CostPanel&) = delete;

    const PanelSpec& spec() const { return m_spec; }
    const PanelRows& rows() const { return m_rows; }
    int rowCount() const { return m_rows.Che.size(); }

    // The category sum as the last amount change left it.
    double sum() const { return m_sum; }
    void setSum(double sum) { m_sum = sum; }
    // Every amount box read as a number; a text that is no number counts 0.
    double amountsTotal() const;
    // The amounts of the rows of `item` (the check box's caption), as amountsTotal counts them.
    double amountOfItem(const QString& item) const;
    void showSum(const QString& sumText);

    // The fill of a calculation: selects the panel's tab, replaces the rows by one per name,
    // prices each through `price` in list order (its note is the kind of a materials row) and
    // keeps a quote record of each as priced; ends with row 0 ticked. An empty list leaves
    // row 0 hidden with its amount 0. A quantity or unit price that a row box would refuse
    // (below 0, beyond what money holds) stops the fill with the range sentence.
    using Pricer = std::function<costRows::AmountResult(const QString& name)>;
    void fillRows(const QStringList& names, bool bookMode, const Pricer& price);
    // The headings over row 0 and the sum label's right edge at the reference-price buttons.
    void placeHeadings();
    // Free pricing: every unit price "0".
    void zeroUnitPrices();

    // Switching a row on by the pricing rules: ticked, enabled and its click handler run.
    void enableRow(int index);
    // Switching it off: its boxes (and the reference-price button `withButton`) and its check
    // box disabled, its amount 0, and its click handler run when `runClick`.
    void disableRow(int index, bool withButton, bool runClick);

    // The row-editing handlers.
    void Che_Click(int index);
    void txtA_Change(int index);
    // A row's box left; true when a figure half typed in it was refused.
    bool txtA_LostFocus(int index);
    void txtC_Change(int index);
    bool txtC_LostFocus(int index);
    void txtD_Change(int index);
    bool txtD_LostFocus(int index);
    void CalcRow(int index);

    // The item of a row's quote record: the caption, or the kind on the materials panel.
    QString itemOf(int index) const;
    // Ticked and not switched off: the row has a record.
    bool isCharged(int index) const;
    // The record of a row from its boxes as they show, and the key that removes it.
    QString recordOf(int index) const;
    QString keyOf(int index) const;
    bool isFreeRow(int index) const;

  private:
    // Loaded already with every box of the row (a click on a check box that is still alone
    // on its row does nothing).
    bool rowComplete(int index) const;
    void placeFirstRow(int rowCount, bool bookMode);
    void addRow(int index, const QString& name);
    void showPriced(int index, const costRows::AmountResult& r);
    QString pricedRecord(int index, const costRows::AmountResult& r) const;
    // A quantity or unit price typed: taken or refused (the box back at `taken`'s figure for the
    // row), and the row repriced from what it took.
    void numberChanged(FormControl& box, int index, QHash<int, QString>& taken);
    // The figure a row's box took last (`taken`), 0 until it took one of its own.
    static QString& lastTaken(QHash<int, QString>& taken, int index);
    // A row's box left: a figure half typed in it refused (LeaveTypedFigure). True when refused.
    bool refusedOnLeaving(FormControl& box, int index, QHash<int, QString>& taken);

    CostPanels& m_owner;
    TarvexForm& m_form;
    PanelSpec m_spec;
    PanelRows m_rows;
    int m_sumTop; // the sum label's place in the design
    double m_sum = 0.0;
    // The last figure each row's quantity, unit price and free amount took, by row, which a
    // refused entry gives way to.
    QHash<int, QString> m_takenQuantities;
    QHash<int, QString> m_takenPrices;
    QHash<int, QString> m_takenAmounts;
};

// The modes of a quote record's update and of the cancelled-items log: the row counts ("Add")
// or is taken off ("No").
inline const QString kAddMode = QStringLiteral("Add");
inline const QString kRemoveMode = QStringLiteral("No");
// The caption of a panel's free row, which takes a typed amount and is never priced.
inline const QString kFreeRowItem = QStringLiteral("其它");

// A quote record field: "@" separates the fields, so one inside a text becomes "＠".
QString recordField(const QString& text);
// A box of the cost panels as the figure it charges, read as its check reads it
// (num::writtenFigure); 0 when it holds none, a figure half typed.
double boxNumber(const FormControl& box);
// An amount box as the sums count it: 0 when it is no figure or below 0.
double amountNumber(const FormControl& box);
// A box of the cost panels as boxNumber reads it, as a single.
float boxSingle(const FormControl& box);
// An amount as the panels show it: "#,##0.00".
QString amountText(double amount);

} // namespace tarvex
