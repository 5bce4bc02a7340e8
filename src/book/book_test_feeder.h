#pragma once

#include "book/book_window_form.h"
#include "platform/prompt_service.h"

#include <QtGlobal>

// The book window's test aid: a button "自动测试" and a mode box, both beyond the right edge
// of the client area and out of the Tab order, so they are never seen or reached in normal
// use. Each press writes the next case of the mode's table into the inner-page inputs, for
// "测 算" to be run on it; it calculates nothing itself.
namespace tarvex {

class BookTestFeeder {
  public:
    // Adds the two controls to the window's form, beside its design.
    explicit BookTestFeeder(BookWindowForm& form);

    FormControl Command1; // "自动测试"
    FormControl Text1;    // the mode: 1, 2 or 4, the inner sheet 开 of its cases

    qint16 TestStep = 0; // the next case

    // Writes the inner sheet 开, the inner pages (both as typed, so their change handling
    // runs) and the product 开 (without its pick's handling); tells "已完成" at a table's end.
    void Command1_Click(PromptService& prompts);
    // Any change of the mode starts its table from the first case.
    void Text1_Change() { TestStep = 0; }

  private:
    BookWindowForm& m_form;
};

} // namespace tarvex
