#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <span>

// The book window's test aid: each press of its hidden button feeds the next case of a fixed
// table into the inner-page inputs, for the user to run "测 算" on. The mode box names the
// table and is also the 开 of the inner printing sheet: 1, 2 or 4.
namespace tarvex::bookTestRun {

struct TestCase {
    qint16 innerPages;
    qint16 productKai;
};

// The cases of a mode, in the order they are fed; empty for any other mode.
std::span<const TestCase> casesOf(qint16 mode);

// What one press does.
struct Press {
    qint16 mode = 0;              // the inner sheet 开 to write
    std::optional<TestCase> feed; // the case to write, none once the table is done
    bool finished = false;        // "已完成" is to be shown
};

// One press with `modeText` in the mode box, moving `TestStep` on. A text that is not 1, 2
// or 4 (or no number) does nothing and answers nothing. The press that feeds the last case
// also finishes; in mode 2 the table then starts again, in modes 1 and 4 every further press
// only finishes until the mode box changes (which sets `TestStep` to 0).
std::optional<Press> pressTestButton(const QString& modeText, qint16& TestStep);

} // namespace tarvex::bookTestRun
