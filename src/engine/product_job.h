#pragma once

#include <QString>
#include <QtGlobal>

namespace tarvex {

// The single-product job as read from the window, with its sheet counts. Every amount
// procedure of a single product prices from this record, so it is read once per job.
struct ProductJob {
    qint16 PressSize = 0;     // divisor of the full sheet: 1, 2, 4 or 8
    qint32 PrintQuantity = 0; // pieces
    qint16 FrontColours = 0;
    qint16 BackColours = 0;
    qint16 SpotColours = 0; // of those, spot or metallic inks
    qint16 TotalColours = 0;
    qint16 SheetKai = 0; // printing sheets cut from one paper sheet
    QString PaperSize;   // the paper sheet bought, "W*H" in mm
    qint16 PaperGsm = 0;
    qint16 BackingGsm = 0;  // written by the paper amount
    QString BackingSize;    // written by the paper amount
    float SheetArea = 0.0f; // one printing sheet, m2
    qint16 Ups = 0;         // pieces per printing sheet
    QString PaperKind;
    QString BackingKind; // "无" or empty: no backing
    qint16 PiecesPerFullSheet = 0;
    qint32 FullSheets = 0;    // spoilage included
    qint32 BackingSheets = 0; // spoilage included, 0 without backing
    float KiloSheets = 0.0f;
    float KiloColourImpressions = 0.0f;
    QString SizeMode;                 // "标准" or "定张"
    float IncludedImpressions = 0.0f; // start-up threshold, written by the start-up fee row
};

} // namespace tarvex
