#pragma once

#include <QObject>
#include <QString>

namespace tarvex {

// The help component ("Hodrin.HelpCls"): shows the help window over the topics in a
// folder. Create one object per use and release it when Star returns.
class HelpViewer {
  public:
    virtual ~HelpViewer() = default;
    // Shows the help window modally, opened at the topic the key names (none: the first
    // topic), and returns when the user closes it. The style chooses the window's look.
    virtual void Star(const QString& folder, const QString& topic = QString(), const QString& style = QString()) = 0;
};

} // namespace tarvex

Q_DECLARE_INTERFACE(tarvex::HelpViewer, "org.tarvex.HelpViewer/1")
