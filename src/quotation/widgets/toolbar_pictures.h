#pragma once

#include <QPixmap>
#include <QSize>

// The pictures of the quotation window's toolbar. No picture files came with the window,
// so it draws its own in the colours of the launcher.
namespace tarvex::pictures {

enum class ToolbarButton { Packaging, Book, Imposition, PricingLibrary };

// A toolbar button with its caption under the picture; an unavailable one is grey.
QPixmap toolbarButton(ToolbarButton button, bool available, QSize size);

} // namespace tarvex::pictures
