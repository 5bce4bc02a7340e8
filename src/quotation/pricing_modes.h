#pragma once

#include "drawing_link/corel_link_settings.h"

namespace tarvex {

class QuotationController;

// The menu bar of the quotation window and its toolbar image for the pricing database,
// the two pricing modes (automatic from the pricing database, or free with every unit price
// typed), the explanation of the current mode and tab, and what a change of tab does.
class PricingModes {
  public:
    explicit PricingModes(QuotationController& window);

    void modAuto_Click();
    void modNoAuto_Click();
    void modHelp_Click();
    // The pricing database editor behind its login.
    void menudbEdit_Click();
    void ImgAcc_MouseDown();
    void ImgAcc_MouseUp();
    void menuCDOpt_Click();
    void menuReg_Click();
    // The operating guide, opened by the desktop (also F1); a message when it cannot be.
    void menuHelp_Click();
    void Check1_Click();
    // A tab of the tab control was selected (by the user or the program).
    void SSTab1_Click();
    void SSTab1_MouseMove();

    // The explanation for a tab in the current pricing mode; hidden for the input and
    // profit tabs.
    void ShowModeHelp(int tab);
    // The toolbar on the input tab, the unit price and margin beside a result tab: whichever
    // belongs to the tab shown, the other hidden.
    void showFrameOfTab();

    // The imposition command and the version's picture follow the drawing program's link.
    void showCorelLink();

    // The link settings, kept for the whole run so the window opens on the last choice.
    CorelLinkSettings& corelLinkSettings() { return m_corelLinkSettings; }

  private:
    void switchMode(bool automatic);

    QuotationController& m_window;
    CorelLinkSettings m_corelLinkSettings;
};

} // namespace tarvex
