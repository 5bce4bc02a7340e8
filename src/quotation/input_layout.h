#pragma once

namespace tarvex {

class QuotationController;

// How the input tab serves a packaging product or a book with one set of controls: the
// captions and places of each mode, the input groups locked, reset and freed around the book
// calculation, the production-parameter lines, two labels that move their neighbours, and
// the picture preview shown while the small picture is held.
class InputLayout {
  public:
    explicit InputLayout(QuotationController& window) : m_window(window) {}

    // Lays the tab out for the current product mode.
    void SetInputPanelMode();
    // 0 frees the quantity, size and page boxes and resets the materials; 1 locks the
    // single-product boxes, 2 those and the inner-page boxes; 3 resets and disables the
    // materials and the binding; 4 enables the materials the mode allows. Others do nothing.
    void SetInputStage(int stage);
    // Removes the production-parameter lines.
    void ClearPlateParams();

    void StrLab_Change(int index);
    void Label14_Change(int index);

    void PicBox_MouseDown();
    void PicBox_MouseUp();
    void ImgminPc_MouseDown();
    void ImgminPc_MouseUp();

  private:
    QuotationController& m_window;
};

} // namespace tarvex
