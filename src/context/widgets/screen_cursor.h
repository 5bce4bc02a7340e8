#pragma once

#include "context/popup_service.h"

namespace tarvex {

// The mouse pointer of the screen the program runs on.
class ScreenCursor final : public CursorPort {
  public:
    void moveTo(QPoint screenPixel) override;
};

} // namespace tarvex
