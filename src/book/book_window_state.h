#pragma once

#include "engine/named_array.h"

#include <QString>
#include <QtGlobal>

// What the book window (frmNxInput) keeps between its handlers: the inputs read at each
// "测 算", the leftover-page analysis and its applied solution, and the state of the colour
// definition and the totals. One object per loaded window; it dies with the window.
namespace tarvex {

enum class ResultLine { Cover, Inner, Extra };
enum class SpotAreaPart { Cover, Inner };
// The three inner figures the window copies after each successful "测 算".
enum class SnapshotFigure { PagesPlaced, PrintingSheets, FullSheets };

struct BookWindowState {
    bool FormLoading = false; // a product-开 change is ignored meanwhile

    // Inputs, read at each "测 算" (the print run also on every accepted change).
    qint32 PrintRun = 0;
    qint16 ProductKai = 0;
    qint16 InnerSheetKai = 0;
    qint16 CoverSheetKai = 0;
    qint16 CoverPages = 0;
    bool MixedImposition = true; // cover imposed with the inner pages

    // The leftover-page analysis and the solution applied.
    bool ModeSwitchedBySolution = false; // the suggestion row switched the imposition mode
    qint16 InnerPagesEntered = 0;        // as the user typed it; "重 来" puts it back
    bool KeepEnteredPages = false;       // a solution is rewriting the inner page box
    bool ExtraPressChosen = false;       // survives resets; cleared by the solutions only
    qint16 LeftoverPages = 0;
    qint16 PagesToAdd = 0;
    qint16 PagesToRemove = 0;
    qint16 ExtraSheetKai = 0; // the sheet that takes the leftover pages
    QString SolutionCase;     // "A", "B" or "C": which rows are offered
    QString LeftoverCode;     // "", "A0", "B1" or "C3"

    NamedArray<SnapshotFigure, float, 3> InnerFiguresSnapshot;
    bool CalculationUnderWay = false; // from a successful "测 算" until "完 成"
    bool TotalsOutOfDate = false;     // the print run changed since the totals were made

    // Colour definition and results.
    bool CoverColoursDefined = false;
    bool InnerColoursDefined = false;
    QString CoverColourSpec;
    qint16 CoverSpotCount = 0;
    QString ColourSpecA;
    QString ColourSpecB;
    QString InnerCheckText; // blank pages the inner colour check left: count "@" unit
    qint16 InnerPageTotal = 0;
    NamedArray<SpotAreaPart, QString, 2> SpotAreas;
    NamedArray<ResultLine, QString, 3> RowResultTexts;   // the result lines after the paper step
    NamedArray<ResultLine, QString, 3> PaperResultTexts; // the paper part of each result string
};

} // namespace tarvex
