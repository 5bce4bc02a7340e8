#pragma once

#include "startup/launcher.h"

#include <QWidget>

#include <array>
#include <functional>

class QLabel;

namespace tarvex {

class ProgramContext;

// The launcher ("FrmStart"): the program's first window, without a title bar. Shows the
// company name and the enter button, or the first-use hint; its menu labels open the
// database creation and basic settings windows, its image buttons enter the main window
// and end the program. Loads the configuration as it is made, and opens the pricing library
// once it has first painted itself (Launcher::Form_Activate); the enter button is disabled
// until then.
class FrmStart final : public QWidget {
    Q_OBJECT

  public:
    explicit FrmStart(ProgramContext& context, QWidget* parent = nullptr);

    const Launcher& logic() const { return m_logic; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // Runs one handler inside the window's error boundary, then shows its outcome.
    void act(const std::function<void()>& handler);
    void LabOrder_Click(int index);
    void enter();
    void showControls();

    ProgramContext& m_context;
    Launcher m_logic;
    QPixmap m_background;
    QLabel* m_labCorp = nullptr;
    QLabel* m_imgPriceOk = nullptr;
    QLabel* m_imgExit = nullptr;
    QLabel* m_image1 = nullptr;
    std::array<QLabel*, 2> m_labOrder{};
    bool m_activationQueued = false;
};

} // namespace tarvex
