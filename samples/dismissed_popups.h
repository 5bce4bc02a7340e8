#pragma once

// For the programs that open the quotation window on a sample job; they link the window's
// logic themselves, which the samples do not.

#include "quotation/quotation_services.h"

namespace tarvex::samples {

// Pop-up menus dismissed: a job entered by program answers none (the spot colours' count asks
// for their share of the sheet, which the job then sets itself).
class DismissedPopups final : public PopupService {
  public:
    FormControl* popUp(const PopupMenu&) override { return nullptr; }
};

} // namespace tarvex::samples
