#pragma once

#include "engine/quote_form.h"

// The controls of the five cost panels of the quotation window: per panel a check box per row
// whose caption is the row's item, the quantity, unit, unit price and amount boxes and the
// reference-price button (the materials panel has its kind box as well), element i of every
// array forming row i; and per panel its column headings and its category sum. Element 0 of a
// row array is the designed template row, further rows are loaded by the calculation.
namespace tarvex {

// The panels in the order of their heading frames and sum labels.
enum class CostCategory { Materials, Plates, Printing, Finishing, Prepress };

class CostPanelControls {
  public:
    explicit CostPanelControls(QuoteForm& form);

    // Materials (原材料).
    ControlArray CheCL;
    ControlArray txtCLE; // kind
    ControlArray txtCLA;
    ControlArray txtCLB;
    ControlArray txtCLC;
    ControlArray txtCLD;
    ControlArray CmdCLSel;
    // Films and plates (菲林/板材).
    ControlArray CheBC;
    ControlArray txtBCA;
    ControlArray txtBCB;
    ControlArray txtBCC;
    ControlArray txtBCD;
    ControlArray CmdBCSel;
    // Printing (印刷).
    ControlArray CheYS;
    ControlArray txtYSA;
    ControlArray txtYSB;
    ControlArray txtYSC;
    ControlArray txtYSD;
    ControlArray CmdYSSel;
    // Finishing (后加工).
    ControlArray CheGJ;
    ControlArray txtGJA;
    ControlArray txtGJB;
    ControlArray txtGJC;
    ControlArray txtGJD;
    ControlArray CmdGJSel;
    // Prepress (印前制作费).
    ControlArray CheYQ;
    ControlArray txtYQA;
    ControlArray txtYQB;
    ControlArray txtYQC;
    ControlArray txtYQD;
    ControlArray CmdYQSel;

    NamedControls<CostCategory> FraTitle; // column headings above row 0
    NamedControls<CostCategory> labTitle; // their text, inside FraTitle
    NamedControls<CostCategory> LabStyleSum;
};

} // namespace tarvex
