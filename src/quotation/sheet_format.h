#pragma once

#include <QString>
#include <optional>

namespace tarvex {

class QuotationController;
struct MouseInput;

// The sheet-format row of the input tab: a standard sheet family with the pieces cut from
// the full sheet (开), or a custom sheet of width and height in millimetres, with the
// pieces per printing sheet (拼数) beside it; its pop-up menu of families, and the paper
// size lists, whose choice recomputes the paper prices.
class SheetFormat {
  public:
    explicit SheetFormat(QuotationController& window);

    // Lays the row out for a family caption ("自定" the custom sheet, any other a standard
    // one) and sets the size mode. The caller sets the caption of labSelKF.
    void LayoutSheetRow(const QString& caption);
    // Refills the size list `index` for a family or a size text and selects its first entry.
    void FillSheetSizes(const QString& family, int index);
    // The 开 number the press size implies: 1, 2, 4 or 8; nothing for no known press.
    std::optional<int> PressSheetDivisor() const;

    void labSelKF_MouseDown(const MouseInput& input);
    void labSelKF_MouseMove();
    void StrSeetGG_Click(int index);
    void strTxtYSpS_Change(int index);
    void labBookKF_MouseDown();
    void labBookKF_MouseUp();

  private:
    QuotationController& m_window;
};

} // namespace tarvex
