#pragma once

#include <QString>

// The one-line file through which the drawing program's imposition macro hands its
// result to the quotation window: Vellumkit/Seet/iData in the program folder.
namespace tarvex {

QString imposeDataPath();

// Leaves one empty line in the file, creating it when missing; false when it cannot be written.
bool ClearImposeData();

} // namespace tarvex
