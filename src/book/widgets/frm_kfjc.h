#pragma once

#include "book/supported_sizes.h"

#include <QDialog>
#include <QHash>
#include <functional>
#include <memory>

class QTimer;

namespace tarvex {

class SizeMenuView;

// The window of supported press-sheet sizes, "可支持的印刷开幅": one widget per control of
// its form, named as the control ("CheOkKF_3"), placed at the design's twips. The logic is
// made afresh with the window, so every opening starts from its defaults.
class FrmKFjC final : public QDialog, public FormObserver {
  public:
    // Without `popups` and `cursor` the window pops its own menu and moves the screen's pointer.
    explicit FrmKFjC(PromptService& prompts, QWidget* parent = nullptr, PopupService* popups = nullptr,
                     CursorPort* cursor = nullptr);
    ~FrmKFjC() override;

    SupportedSizes& logic() { return *m_logic; }
    // The size pop-up's one-shot timer, started by a pick of N, and its tick, which tests
    // call at once instead of waiting for it.
    const QTimer& sizeTimer() const;
    void Timer1_Timer();

    void controlChanged(FormControl& control, ControlProperty property) override;
    void elementLoaded(ControlArray& array, int index) override;
    void elementUnloading(ControlArray& array, int index) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Runs one handler inside the window's error boundary.
    void act(const std::function<void()>& handler);
    QWidget* create(FormControl& control, QWidget* parent);
    void applyAll(FormControl& control);

    PromptService& m_prompts;
    SizeMenuView* m_sizeMenu;
    std::unique_ptr<SupportedSizes> m_logic;
    QHash<const FormControl*, QWidget*> m_widgets;
    QHash<QObject*, FormControl*> m_controls;
};

} // namespace tarvex
