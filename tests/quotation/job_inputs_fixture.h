#pragma once

#include "quotation/job_input_panel.h"
#include "quotation_fixture.h"

#include <QVariantList>
#include <memory>
#include <vector>

namespace tarvex::testing {

// The quotation window's logic with its real job inputs over a pricing library whose
// paper, film and foil tables hold a few rows of the tests' own:
//   paper (A_CLseet_QZ, then D_CLseet_QZ), kind / size / grammage / yuan per tonne:
//     铜版纸 正度 157 6800; 铜版纸 正/大度 200 7000; 铜版纸 1092*787 250 7200;
//     铜版纸 1194*889 300 7400; 铜版纸 880*1230 128 6600; 瓦楞纸; " A "; "  " (blank);
//     O'Neil; 白卡纸 不详 350 7600; Kraft; 80%; 80%x; 黄纸板; then 不干胶纸 and 牛皮纸
//     (the other sizes 1092*787 unless said);
//   film (B_CLytM_QZ): 光膜 and 亚膜; foil (C_CLdhL_QZ): 金色.
class JobInputsFixture : public QuotationFixture {
  protected:
    JobInputsFixture();

    // Replaces every row of a table of the pricing library.
    void setRows(const QString& table, const QStringList& columns, const std::vector<QVariantList>& rows);
    // Runs one statement on the pricing library.
    void execute(const QString& sql);
    // The window's logic with the job inputs, loaded.
    QuotationController& open();
    TarvexForm& f() { return quotation->form(); }
    // The user clicks record `row` of the material grid (0 is the row of field names).
    void pick(int row);
    // The grid's texts in one column, record by record.
    QStringList gridColumn(int column) const;
    // A kind chosen in a material list.
    void choose(Material row, const QString& kind) { f().StrComCL[row].setText(kind); }

    std::unique_ptr<JobInputPanel> panel;
};

} // namespace tarvex::testing
