#pragma once

// The sample packaging job that the benchmarks, the window pictures and the tests price:
// typical work of a print shop, filled into the quotation window's form as a user would enter
// it. Tests that need a plainer or a different job start from these figures.

#include "engine/quote_form.h"

#include <QString>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

namespace tarvex::samples {

// Fills the row's controls from the left with the texts.
inline void setRow(ControlArray& row, std::span<const char* const> texts)
{
    for (std::size_t i = 0; i < texts.size(); ++i)
        row.at(static_cast<int>(i)).setText(QString::fromUtf8(texts[i]));
}

inline void setRow(ControlArray& row, std::initializer_list<const char*> texts)
{
    setRow(row, std::span<const char* const>(texts.begin(), texts.size()));
}

// A full sheet of the 正度 series, in mm.
inline constexpr const char* kFullSheet = "1092*787";

// Paper rows as typed: kind, brand, (no box), g/m2, spoilage %, per sheet, per tonne, per m2.
using PaperRowTexts = std::array<const char*, 8>;
// 350 g 白卡纸 at 3 % spoilage.
inline constexpr PaperRowTexts kBoxBoardRow{"", "", "", "350", "3", "", "7600", "0"};
// 300 g 白板纸 at 3 % spoilage, mounted behind the box board.
inline constexpr PaperRowTexts kBackingBoardRow{"", "", "", "300", "3", "", "4800", "0"};
// Laminating film: thickness, loss %, price a kg, kg a m2.
inline constexpr std::array<const char*, 4> kFilmRow{"1.5", "5", "16", "0.0137"};
// Foil: area, loss %, price a m2.
inline constexpr std::array<const char*, 3> kFoilRow{"20", "10", "1.8"};

// The packaging job's boxes on their sheet.
inline constexpr const char* kPackagingQuantity = "10000";
inline constexpr const char* kPackagingPaper = "白卡纸";
inline constexpr const char* kPackagingDivision = "4"; // a 4开 sheet
inline constexpr const char* kPackagingUps = "4";

// 10000 boxes of 350 g 白卡纸 mounted on 白板纸, 4 + 0 colours with one spot colour, 4 up on a
// 4开 sheet, laminated, gold foil, embossed, varnished, die-cut and glued; designed, made
// and press-proofed: 27 rows in the five panels.
inline void fillPackagingJob(QuoteForm& f)
{
    f.StrComYStype.setText(QStringLiteral("包装(普通)"));
    setRow(f.strTxtYS, {kPackagingQuantity, "4", "0", "1"});
    f.LabZs[Coverage::Product].setCaption(QStringLiteral("1/4面积以下"));
    // The press before the sheet: the window's press list sets the sheet's division.
    setRow(f.StrComYJ, {"对开机", "四色机", "设计制作", "印刷打样"});
    setRow(f.strTxtYSpS, {kPackagingDivision, "0", kPackagingUps});
    f.labSelKF.setCaption(QStringLiteral("正度"));
    f.SizeModeText = QStringLiteral("标准");
    f.StrComCL[Material::Paper].setText(QString::fromUtf8(kPackagingPaper));
    f.StrSeetGG[SheetSize::Paper].setText(QString::fromUtf8(kFullSheet));
    setRow(f.strTxtSeet, kBoxBoardRow);
    f.StrComCL[Material::Backing].setText(QStringLiteral("白板纸"));
    f.StrSeetGG[SheetSize::Backing].setText(QStringLiteral("自定"));
    setRow(f.strTxtBK, kBackingBoardRow);
    f.StrComCL[Material::Film].setText(QStringLiteral("光膜"));
    setRow(f.strTxtFM, kFilmRow);
    f.StrComCL[Material::Foil].setText(QStringLiteral("金色"));
    setRow(f.strTxtTJ, kFoilRow);
    f.strCheYT.setValue(1);
    f.strTxtYT.setText(QStringLiteral("10"));
    f.strChe[FinishSwitch::DieCutting].setValue(1);
    f.strChe[FinishSwitch::SurfaceFinishing].setValue(1);
    f.strOpt[SurfaceFinish::Varnish].setValue(1);
    f.StrComGy.setText(QStringLiteral("光油"));
    f.SurfaceFinishText = QStringLiteral("上油");
}

} // namespace tarvex::samples
