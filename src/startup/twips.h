#pragma once

#include <QPoint>
#include <QRect>

// Window layouts are drawn in twips, as the forms were designed; a pixel is 15 twips.
namespace tarvex::twips {

constexpr int kPerPixel = 15;

constexpr int toPixels(int twips)
{
    return twips / kPerPixel;
}

constexpr int fromPixels(int pixels)
{
    return pixels * kPerPixel;
}

inline QRect rect(int left, int top, int width, int height)
{
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

inline QPoint point(int left, int top)
{
    return {toPixels(left), toPixels(top)};
}

} // namespace tarvex::twips
