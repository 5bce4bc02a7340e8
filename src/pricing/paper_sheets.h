#pragma once

#include "platform/prompt_service.h"

#include <QString>

// Paper and sheet arithmetic shared by the cost engine, the windows and the editor:
// sheets per tonne, weights and areas of sheets, the three forms of a paper price, the
// press class and name of a printing sheet, and the paper-kind tests. A size text is
// width "*" height in millimetres. Routines that say so throw tarvex::OperationError
// (conversion, overflow, division by zero) to end the caller's operation.
namespace tarvex::paperSheets {

// True when the text is width "*" height with both parts numbers.
bool isValidSize(const QString& size);

qint32 SheetsPerTonne(const QString& size, qint16 weight);
float SheetsPerTonneOfArea(qint16 weight);
// Empties `size` when it is not a valid size text; 0 when nothing can be computed.
qint32 SheetsPerTonneSafe(QString& size, qint16 weight);
double SheetWeightKg(const QString& size, qint16 weight);
double AreaM2(const QString& size);
double AreaPerPiece(const QString& size, qint16 pieces);
double AreaTimes(const QString& size, float count, qint32 factor);
double Ratio4(qint16 a, qint16 b);
// Fills the missing forms of a paper price; `size` may be a series name ("正度", "大度").
void PaperPriceConvert(const QString& size, qint16 weight, float& perTonne, float& perSheet, float& perSquareMetre,
                       qint32& sheetsPerTonne);

// The press class a printing sheet of `division` needs: 1, 2, 4 or 8, and 0 above 8.
qint16 PressClassOf(qint16 division);
// How many sheets of `size` a full sheet makes on a press of `pressClass`, and the name
// of such a sheet ("正对开", "大16开").
qint16 SheetFractionCount(qint16 pressClass, const QString& size);
QString SheetFractionName(qint16 pressClass, const QString& size);
// "正度", "大度", "正/大度" or "其它".
QString SizeClassName(const QString& size);

// True for board that is never printed on; for the doubtful kinds the user is asked
// when `ask` is set.
bool NotForPrinting(PromptService& prompts, const QString& paperKind, bool ask);
bool IsSpecialPaper(const QString& paperKind);

} // namespace tarvex::paperSheets
