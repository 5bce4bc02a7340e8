#pragma once

#include <QString>
#include <optional>

// The one-line file through which the drawing program's imposition macro hands its
// result to the quotation window: Vellumkit/Seet/iData in the program folder, UTF-8.
namespace tarvex {

QString imposeDataPath();

// Leaves one empty line in the file, creating it when missing; false when it cannot be written.
bool ClearImposeData();

// The macro's result line: six fields joined by "^", "@", the large preview's file name.
struct ImposeResult {
    QString SheetFormat; // "大16开", "正T8开", or "自定尺寸" / "卷筒纸分切"
    QString SheetSize;   // "W*H", mm
    QString LayoutSize;  // the imposed size as the macro writes it
    int UpCount = 0;
    QString RollWidth; // with "÷" when the roll is slit in two
    QString Gap;       // "h*v" in mm; "0*0" is a double cut
    // A bare file name under Vellumkit/temp; empty when the line named anything else.
    QString PreviewFile;

    // A custom sheet or slit roll paper: the sheet is given by its size, not by a division.
    bool isCustomSheet() const;
    // The division number of an ordinary format (16 of "大16开", 8 of "正T8开"); 0 otherwise.
    int division() const;
};

// Reads one result line. Nothing for a blank line, one without "@", with fewer than six
// fields or an up-count that is not a whole number, or whose ordinary format is not "大" or
// "正", an optional "T", a whole number and "开": such a line changes nothing.
std::optional<ImposeResult> parseImposeResult(const QString& line);

// The first line of the exchange file; empty when the file is missing or unreadable.
QString readImposeLine();

// The gap as the caption line tells it: "0*0" has none set (a double cut); otherwise the
// horizontal and vertical gaps that are not 0, and nothing when both are.
QString gapText(const QString& gap);

} // namespace tarvex
