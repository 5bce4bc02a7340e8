#pragma once

#include <QString>

namespace tarvex {

class QuotationController;

// The two products the quotation window prices, a single product (packaging, gift bags,
// labels) or a book: the product type, the toolbar buttons that switch between them, the
// road through the book calculation window and how its results fill the inputs, and the
// book's binding choices.
class ProductModes {
  public:
    explicit ProductModes(QuotationController& window) : m_window(window) {}

    // A product type was chosen; "书版" starts the book road.
    void StrComYStype_Click();

    // Back to single products: the book window goes and the inputs are freed.
    void ImgBox_MouseDown();
    void ImgBox_MouseUp();
    // To the book road: the book window is loaded, then shown.
    void ImgBook_MouseDown();
    void ImgBook_MouseUp();

    // The window steps aside for the book window and, when that handed a book over, takes
    // its results; left without results, the window goes back to a single product.
    void RunBookCalc();
    // The book's results into the inputs and the window's figures. Throws OperationError,
    // before anything is changed, when a result field is no number of its kind.
    void ApplyBookResult(bool first);
    void ApplyBookSummary();
    // The inputs the book window filled: read-only on light yellow, or editable again.
    void LockBookInputs(bool lock);
    // A press too large for the book's printing sheet gives way to one that takes it.
    void ChoosePressForSheet();
    void SetMixedImpositionLabels();

    void StrComBook_Click();
    void CheBookJJZ_Click();
    void CheFM_Click(int index);
    void CheFMlk_Click();
    void OptJJZ_Click(int index);
    void OptPJZ_Click(int index);

  private:
    // Sets the product type as a user's choice would, its handler running even when the
    // type is the one shown already.
    void chooseProductType(const QString& type);
    // A picture of Vellumkit/Corelpic as the small preview, in its corner.
    void showModePicture(const QString& file);
    void bindingChanged();

    QuotationController& m_window;
};

} // namespace tarvex
