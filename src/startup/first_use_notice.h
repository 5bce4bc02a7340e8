#pragma once

#include <QString>

#include <vector>

namespace tarvex {

class ProgramContext;

// What the first-use notice does, without its widgets: which of its three texts it
// shows and where the lines stand (in twips), the pricing-mode choice and what
// confirming it writes. One object per opening; each opening starts from the design.
class FirstUseNotice {
  public:
    enum class Variant {
        FirstUse,     // nothing answered yet: the two pricing modes to choose from
        Unedited,     // automatic pricing, no price table edited yet
        PartlyEdited, // automatic pricing, some tables still unedited
        FreeMode,     // free pricing: the design texts (the main window never shows this)
    };

    struct Label {
        QString text;
        int left = 0;
        int top = 0;
        bool red = false;
        bool visible = true;
    };

    // Design geometry, twips.
    static constexpr int kWidth = 8415;
    static constexpr int kHeight = 6180;
    static constexpr int kFrame1Top = 5265;
    static constexpr int kFrame1Height = 75;
    static constexpr int kButtonTop = 5475;

    // The heights of a text line and of an option button follow the font; the window
    // measures them.
    FirstUseNotice(ProgramContext& context, int lineHeight, int optionHeight);

    void Form_Load();
    void Option1_Click();
    void Option2_Click();
    // Ticking or unticking the box; the user is told how to change the mode later.
    void Check1_Click(bool ticked);
    // Confirms; the window then closes.
    void CmdOk_Click();

    Variant variant() const { return m_variant; }
    const Label& labTitle() const { return m_labTitle; }
    const std::vector<Label>& LabMsg() const { return m_labMsg; }
    const Label& Option1() const { return m_option1; }
    const Label& Option2() const { return m_option2; }
    bool Check1Visible() const { return m_check1Visible; }

  private:
    void AddMessageLines(int count, int gap);
    // Gives lines first, first + 1, ... their texts.
    void setLines(int first, const std::vector<const char*>& texts);
    void indent(std::initializer_list<int> lines);
    void makeRed(std::initializer_list<int> lines);

    ProgramContext& m_context;
    int m_lineHeight;
    int m_optionHeight;
    Variant m_variant = Variant::FreeMode;
    Label m_labTitle;
    std::vector<Label> m_labMsg;
    Label m_option1;
    Label m_option2;
    bool m_check1Visible = false;
    bool m_check1Ticked = false;
};

} // namespace tarvex
