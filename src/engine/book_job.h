#pragma once

#include "named_array.h"

#include <QString>
#include <QtGlobal>

namespace tarvex {

// The parts a book's figures are kept for. CoverOrBook is the cover when it is imposed apart
// ("单拼") and the whole book when it is imposed with the inner pages ("混拼"); Inner is read
// only in the first case; ExtraPlate exists for the spot-colour impressions alone.
enum class BookJobPart { CoverOrBook, Inner, ExtraPlate };

template <typename T> using PerPart = NamedArray<BookJobPart, T, 2>;

// The book job as read from the window and the book window's hand-over, spoilage included
// where said. Every book cost procedure prices from this record. Three fields belong to the
// rows that write them: the printing start-up row leaves the impressions its fees include,
// the proofing row the single-colour pages it counted.
struct BookJob {
    qint16 PressSize = 0;         // of the whole book, or of the inner pages when the cover is apart
    qint32 PrintRun = 0;          // copies
    qint16 ProductKai = 0;        // pieces of the book's size per full sheet
    float CoverSpreadArea = 0.0f; // front and back cover, m2
    QString PieceSize;            // one piece as cut from the full sheet, "W*H" in mm
    QString BindingMethod;        // "胶订", "锁线" or "平订"
    QString BindingKind;          // "精装", "假精装", "简装" or "骑马装"
    QString ProofOption;          // "封面打样", "内页打样" or "全部打样", perhaps followed by "(单色)"
    qint16 UpCount = 0;           // covers per printing sheet; 0 for a book imposed together
    float BlankSheets = 0.0f;     // full sheets of the blank pages
    float ExtraSheets = 0.0f;     // full sheets of the extra plate, spoilage included
    PerPart<qint16> Pages;        // cover pages (all pages when imposed together); inner pages
    qint16 CoverPages = 0;        // as the book window counted them
    PerPart<qint16> SheetKai;     // division of the printing sheet
    float CoverSpoilage = 0.0f;   // fraction, of the first paper row
    float InnerSpoilage = 0.0f;   // fraction, of the inner pages' paper
    float IncludedImpressions = 0.0f;      // written by the printing start-up row
    float CoverIncludedImpressions = 0.0f; // written by the printing start-up row
    PerPart<QString> PaperKind;
    PerPart<QString> PaperSize; // full sheet, "W*H"
    PerPart<qint16> PaperGsm;
    PerPart<float> SheetArea; // one printing sheet, m2 to 4 places
    PerPart<qint32> FullSheets;
    PerPart<float> KiloSheets;
    PerPart<qint16> Plates;
    PerPart<float> KiloColourImpressions;
    PerPart<float> Films; // no spoilage
    // With spoilage, but the extra plate's without.
    NamedArray<BookJobPart, float, 3> KiloSpotImpressions;
    qint16 MonoProofPages = 0; // written by the proofing row
};

} // namespace tarvex
