#pragma once

#include "book/book_size_menu.h"
#include "context/popup_service.h"
#include "engine/form_controls.h"
#include "platform/prompt_service.h"

#include <QPoint>
#include <vector>

// The window of supported press-sheet sizes (frmKFjC, "可支持的印刷开幅"), a calculator for
// the user's eyes that the book window opens modally: pick a 开 count and a standard piece
// size, perhaps swap width and height, and press "可支持的印张开幅" to see on which press
// sheets such pieces can be printed. It takes nothing and hands nothing back.
namespace tarvex {

enum class PieceSide { Width, Height };
// The six results, in the order of their boxes.
enum class OfferedSheet { Full, Half, Third, Quarter, Sixth, Eighth };

class SupportedSizesForm final : public ControlForm {
  public:
    SupportedSizesForm();

    // Design size of the window's client area, twips.
    static constexpr int kClientWidth = 5400;
    static constexpr int kClientHeight = 3420;

    // Where a control stands: on the window (no container) or in a frame or picture box.
    struct Placement {
        FormControl* control = nullptr;
        FormControl* container = nullptr;
    };
    const std::vector<Placement>& placements() const { return m_placements; }

    FormControl frmKFjC; // the caption
    FormControl Label1;  // "画册开幅:"
    FormControl ComKF;   // N, pick-only
    FormControl Label2;  // "尺寸 横:"
    NamedControls<PieceSide> LabWH;
    FormControl Label3; // "*"
    FormControl Label4; // "mm"
    FormControl LabsD;  // paper series
    // Swaps width and height. Its border is its pressed look: three-dimensional while the
    // button is down (value 1), flat once released (value 0).
    FormControl LeftRighe;
    FormControl FraKFokTp;
    FormControl PicKFTp; // its border is the pressed look of LabKFoK
    FormControl LabKFoK; // "可支持的印张开幅"
    FormControl Frame1;
    NamedControls<OfferedSheet> CheOkKF; // enabled when the sheet fits, never ticked
    FormControl Label5;                  // the note on raw sizes
    FormControl CmdExit;                 // "退 出"
    StandardSizeMenu sizeMenu;           // Timer1, BookKF, menuKF

  private:
    void place(FormControl& control, FormControl* container = nullptr);
    void place(ControlArray& array, FormControl* container = nullptr);

    std::vector<Placement> m_placements;
};

class SupportedSizes {
  public:
    SupportedSizes(PromptService& prompts, PopupService& popups, CursorPort& cursor);

    SupportedSizesForm& form() { return m_form; }
    bool formLoading() const { return m_formLoading; }

    // Every opening starts from N 16, 196 × 273, "正度", no box enabled or ticked.
    void Form_Load();
    // A pick of N: the size pop-up is due, the results are cleared and can be asked again.
    void ComKF_Click();
    // The pop-up's tick; `windowTwips` is the window's outer top left on the screen.
    void Timer1_Timer(QPoint windowTwips);
    void menuKF_Click(int index);
    void LeftRighe_MouseDown();
    void LeftRighe_MouseUp();
    void LabKFoK_MouseDown();
    // Runs the check and enables the boxes of the sheets that fit.
    void LabKFoK_MouseUp();

  private:
    void clearResults();
    void CheckSupportedSizes();

    PromptService& m_prompts;
    PopupService& m_popups;
    CursorPort& m_cursor;
    SupportedSizesForm m_form;
    bool m_formLoading = false;
};

} // namespace tarvex
