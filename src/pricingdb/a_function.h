#pragma once

#include "option_array.h"
#include "platform/prompt_service.h"

#include <QString>

// Shared numeric and naming routines: paper arithmetic, paper price conversion, the
// unit-price display format, press maps, sheet names and table display names.
// Routines that say so throw tarvex::OperationError (conversion, overflow, division
// by zero) to end the caller's operation.
namespace tarvex::aFunction {

// Paper arithmetic. A size text is width "*" height in millimetres.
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

// Display and naming.
QString FormatAmount(float value);
QString PressSizeMap(const QString& value, bool numberToName);
QString ColourClassMap(const QString& value, bool numberToName);
qint16 PressClassOf(qint16 division);
// With mode "int" the division count in digits, otherwise the sheet name ("正对开", "大16开").
QString SheetFraction(qint16 pressClass, const QString& size, const QString& mode);
qint16 SheetFractionCount(qint16 pressClass, const QString& size);
QString TableDisplayName(const OptionArray& options, const QString& name, const QString& mode);
QString SizeClassName(const QString& size);
bool NotForPrinting(PromptService& prompts, const QString& paperKind, bool ask);
bool IsSpecialPaper(const QString& paperKind);

} // namespace tarvex::aFunction
