#pragma once

#include "engine/quote_form.h"

#include <QString>

namespace tarvex {

class CostPanels;

// The printing panel's start-up fees: the fee boxes beside the rows (the single product's or
// the inner pages' fee, and a separate cover's), their records, and the printing sum they
// enter under the three fee schemes (A: fee and the printing beyond the start-up run, times
// the plate sets; B: fee on top of the printing; C: fee below the start-up run only).
class StartupFeeBoxes {
  public:
    explicit StartupFeeBoxes(CostPanels& panels);

    // A fee box ticked or unticked: the fee shown and charged, or "0" and locked, with the
    // films, plates and printing rows that depend on it and the fee's record.
    void CheYSopen_Click();
    void CheYSopenF_Click();
    // A fee or plate-set text changed: the printing sum, and the fee's record. A fee or a count
    // of plate sets refused as a "其它" row's amount is returns to the last one taken; one half
    // typed counts as 0.
    void TxtYSopen_Change(int element);
    void TxtYSopenF_Change(int element);
    // A fee or plate-set box left with a figure half typed: refused, back to the last one taken.
    // A fee box left; true when a figure half typed in it was refused.
    bool TxtYSopen_LostFocus(int element);
    bool TxtYSopenF_LostFocus(int element);

    // The printing rows' amounts changed: SumYS from the rows and the fees.
    void sumFromRows();
    // Scheme A: the rows but "印刷", "封面印刷" and "内芯印刷", plus (fee + printing) × sets.
    double SumPrintingWithOpenFee() const;

    // The fill's fee records, after the printing rows, whatever the boxes' ticks.
    void appendFeeRecords();
    // The record of a fee box: its caption, its fee as a number.
    QString feeRecord(const FormControl& feeSwitch) const;
    // A fee's record under `name` with the fee of the box `fee`, and the key that removes it.
    static QString feeRecordOf(const QString& name, const FormControl& fee);
    static QString feeKeyOf(const QString& name);
    // The fee box whose tick a printing, film or plate row follows under scheme C; nullptr when
    // none does (a book's row of neither its cover nor its inner pages).
    FormControl* governingFeeBox(const QString& caption);
    // The fee text of a fee box.
    FormControl& feeBoxOf(const FormControl& feeSwitch) const;

  private:
    void feeClicked(FormControl& feeSwitch, NamedControls<StartupRow>& boxes);
    void feeChanged(FormControl& feeSwitch, int element);
    bool feeLeft(const FormControl& feeSwitch, int element);
    // The fee or plate-set box `element` of a fee box's group and the figure it took last;
    // nullptr for another element.
    FormControl* typedBox(const FormControl& feeSwitch, int element, QString*& lastTaken);
    // SumYS from the rows' sum `rows` and the fees, shown and totalled.
    void showPrintingSum(double rows);
    bool coverApart() const;

    CostPanels& m_panels;
    double m_rowsSum = 0.0; // SumYSRows
    // The fees and plate sets the boxes last took, which a refused entry gives way to.
    QString m_acceptedFee = QStringLiteral("0");
    QString m_acceptedCoverFee = QStringLiteral("0");
    QString m_acceptedSets = QStringLiteral("0");
    QString m_acceptedCoverSets = QStringLiteral("0");
};

} // namespace tarvex
