#pragma once

#include "engine/form_controls.h"

#include <QPoint>
#include <QtGlobal>

// The standard-size pop-up both book windows share: picking a 开 count in the window's combo
// switches a one-shot timer on; its tick rebuilds the menu of that count's standard sizes,
// applies the first at once, and asks the window to move the pointer beside the combo and pop
// the menu up there. A pick copies the series, width and height into the window's labels and
// does nothing else. The menu's controls belong to the window's form.
namespace tarvex {

class StandardSizeMenu {
  public:
    // `sizeLabels` holds the width (element 0) and the height (element 1) in mm.
    StandardSizeMenu(ControlForm& form, FormControl& combo, ControlArray& sizeLabels, FormControl& seriesLabel);

    FormControl BookKF;  // the hidden top-level menu "书版开幅"
    ControlArray menuKF; // its items; item 0 always exists

    // The timer: off except between a combo pick and its tick.
    void startTimer() { m_timerOn = true; }
    bool timerOn() const { return m_timerOn; }

    // Where the tick wants the pointer and the menu.
    struct Popup {
        QPoint pointerPixel; // on the screen
        QPoint menuAt;       // twips of the window
    };
    // The tick: switches the timer off, rebuilds the menu for the combo's count, applies item
    // 0, and answers where the pointer and the menu go, given the window's outer top left on
    // the screen in twips. A combo text that is no whole number throws a conversion error.
    Popup Timer1_Timer(QPoint windowTwips);

    // Replaces the items by the standard sizes of `kai`; a count without sizes leaves item 0
    // with its caption as the only item.
    void RebuildSizeMenu(qint16 kai);

    // Applies item `index`: "大度: 222 * 298" gives the series "大度", width 222, height 298.
    void menuKF_Click(int index);

    // Exchanges width and height, each written again as its shortest decimal.
    void swapSizes();

    // The pointer's pixel beside a combo of a window at `windowTwips`: the combo's right edge
    // plus 130 twips, its top plus 500, divided by the twips per pixel with halves to even.
    static QPoint pointerPixel(QPoint windowTwips, const FormControl& combo);

  private:
    FormControl& m_combo;
    ControlArray& m_sizeLabels;
    FormControl& m_seriesLabel;
    bool m_timerOn = false;
};

} // namespace tarvex
