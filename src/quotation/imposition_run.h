#pragma once

namespace tarvex {

class QuotationController;
struct ImposeResult;
struct MouseInput;

// The imposition of a single product by the drawing program: its menu item and toolbar
// button start the program's imposition macro through the link, and the macro's result line
// and previews come back into the sheet inputs and the caption lines above the tabs. The
// image of the linked version starts the drawing program itself.
class ImpositionRun {
  public:
    explicit ImpositionRun(QuotationController& window) : m_window(window) {}

    void menuQovn_Click();
    void ImgPB_MouseDown();
    void ImgPB_MouseUp(const MouseInput& input);
    void ImgCD_Click();
    void ImgCD_MouseMove();

    // Reads the exchange file and applies its result; a missing file, a blank line or a line
    // that is no result changes nothing.
    void ReadImposeResult();
    // The previews, caption lines and sheet inputs of one result, the sheet boxes locked.
    void applyImposeResult(const ImposeResult& result);

  private:
    QuotationController& m_window;
};

} // namespace tarvex
