#pragma once

#include <QString>

#include <vector>

namespace tarvex {

// One top-level window of the desktop.
struct TopLevelWindow {
    quint64 handle = 0;
    QString title;
    bool visible = false;
};

// The desktop's top-level windows of other programs.
class WindowList {
  public:
    virtual ~WindowList() = default;
    // True when a top-level window of that window class exists.
    virtual bool hasWindowOfClass(const QString& className) const = 0;
    // Every top-level window, in the desktop's order.
    virtual std::vector<TopLevelWindow> topLevelWindows() const = 0;
};

// This desktop: the windows of other programs cannot be listed here, so none is found.
class ForeignWindows final : public WindowList {
  public:
    bool hasWindowOfClass(const QString&) const override { return false; }
    std::vector<TopLevelWindow> topLevelWindows() const override { return {}; }
};

} // namespace tarvex
