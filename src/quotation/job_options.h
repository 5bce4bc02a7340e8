#pragma once

namespace tarvex {

class QuotationController;

// The quantity and colour boxes, the presses, the prepress and proofing choices, CTP, the
// surface finishing and the partial embossing of the input tab: what each choice enables,
// shows, asks or fills, and that every change marks the inputs changed.
class JobOptions {
  public:
    explicit JobOptions(QuotationController& window);

    void strTxtYS_Change(int index);
    void StrComYJ_Click(int index);
    void menuDYSb_Click(int index);
    void menuMj_Click(int index);
    void CheCTP_Click();
    void strChe_Click(int index);
    void strOpt_Click(int index);
    void StrComGy_Click();
    void StrComGy_Change();
    void strCheYT_Click();
    void strTxtYT_Change();

  private:
    QuotationController& m_window;
};

} // namespace tarvex
