#pragma once

#include "editor/price_table_editor.h"
#include "editor/rules_page.h"

#include <QLabel>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;

namespace tarvex {

// A label with a rate box over the run of blanks inside its text ("纸张另外提取      % 的管理费"):
// it keeps its text as the rule names it and draws the blanks as wide as the box, which the
// widest rate needs more than the blanks give.
class RateLabel final : public QLabel {
  public:
    RateLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry);

    struct Blanks {
        qsizetype start = -1; // the first blank of the run; -1 when the text has none
        qsizetype end = -1;   // past the last
    };
    Blanks blanks() const;
    void setBlankWidth(int width);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int m_blankWidth = 0;
};

// The pricing-rules page of the editor's window (tab 6): the first-use guide and, over it,
// the rules panel PicGZShowHide. Lies below the tab strip, where the other tabs show the
// grid, and shows itself only while tab 6 is up.
class RulesPageView final : public QWidget {
    Q_OBJECT

  public:
    // `act` runs a handler of the logic and redraws the whole window.
    using Act = std::function<void(const std::function<void()>&)>;
    RulesPageView(PriceTableEditor& editor, Act act, QWidget* parent);

    void showControls();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildPanel();
    void buildGuide();
    QCheckBox* option(QWidget* parent, int index, const QString& caption, const QRect& geometry);
    QLineEdit* percentBox(RateLabel* label, int index);
    static int rateBoxWidth(const QLineEdit& box);
    void placeOverBlank(QLineEdit* box, RateLabel* label);

    PriceTableEditor& m_editor;
    Act m_act;
    bool m_showing = false;
    QFrame* m_panel = nullptr;
    std::array<QCheckBox*, RulesControls::kOptionCount> m_options{};
    std::array<QLineEdit*, RulesControls::kPercentCount> m_percent{};
    std::array<RateLabel*, 4> m_labOpt{};
    std::array<QLabel*, 2> m_rectangles{};
    QLabel* m_labySFN = nullptr;
    QLabel* m_label2 = nullptr;
    QPushButton* m_cmdRef = nullptr;
    QPushButton* m_cmdGuide = nullptr;
    QPushButton* m_cmdGuide2 = nullptr;
    std::array<QLabel*, 3> m_label5{};
    std::vector<QLabel*> m_guideLines;
};

} // namespace tarvex
