#pragma once

// For the programs that open a window on a sample job; they link the program context
// themselves, which the samples do not.

#include "context/popup_service.h"

#include <optional>

namespace tarvex::samples {

// Pop-up menus dismissed: a job entered by program answers none (the spot colours' count asks
// for their share of the sheet, which the job then sets itself).
class DismissedPopups final : public PopupService {
  public:
    FormControl* popUp(const PopupMenu&) override { return nullptr; }
};

// The mouse pointer left where it is; where the window asked it to go is kept.
class RecordingCursor final : public CursorPort {
  public:
    void moveTo(QPoint screenPixel) override { movedTo = screenPixel; }
    std::optional<QPoint> movedTo;
};

} // namespace tarvex::samples
