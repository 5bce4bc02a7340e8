#pragma once

#include <QMainWindow>

class QLabel;

namespace tarvex {

class ProgramContext;

// The window the launcher's enter opens until the quotation window is built: it shows
// the company and the pricing library in use, offers the pricing-mode explanation and
// the about box, and shows the first-use notice as the quotation window will. Closing
// it ends the program. The quotation window replaces it through the context's factory.
class StandInMainWindow final : public QMainWindow {
    Q_OBJECT

  public:
    explicit StandInMainWindow(ProgramContext& context, QWidget* parent = nullptr);

    // The first-use notice, when automatic pricing is on and the user has not asked
    // never to see it again.
    void showFirstUseNotice();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // The company, the library and the pricing mode in force.
    void showState();

    ProgramContext& m_context;
    QLabel* m_text = nullptr;
    bool m_shown = false;
};

} // namespace tarvex
