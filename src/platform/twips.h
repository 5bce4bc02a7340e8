#pragma once

namespace tarvex {

// Window positions and sizes are reckoned in twips, as the forms were laid out;
// widgets take pixels. A twip is 1/15 of a pixel at the usual 96 dots per inch.
constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    return twips / kTwipsPerPixel;
}

constexpr int pixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

} // namespace tarvex
