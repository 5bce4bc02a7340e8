#pragma once

// The sample jobs that the benchmarks, the window pictures and the tests price: typical work
// of a print shop, filled into the quotation window's form as a user would enter it.

#include "engine/quote_form.h"
#include "quotation/quotation_services.h"

#include <QString>
#include <initializer_list>

namespace tarvex::sampleJobs {

// Pop-up menus dismissed: a job entered by program answers none (the spot colours' count asks
// for their share of the sheet, which the job then sets itself).
class DismissedPopups final : public PopupService {
  public:
    FormControl* popUp(const PopupMenu&) override { return nullptr; }
};

inline void setRow(ControlArray& row, std::initializer_list<const char*> texts)
{
    int i = 0;
    for (const char* t : texts)
        row.at(i++).setText(QString::fromUtf8(t));
}

// 10000 boxes of 350 g 白卡纸 mounted on 白板纸, 4 + 0 colours with one spot colour, 4 up on a
// 4开 sheet, laminated, gold foil, embossed, varnished, die-cut and glued; designed, made
// and press-proofed: 27 rows in the five panels.
inline void fillPackagingJob(QuoteForm& f)
{
    f.StrComYStype.setText(QStringLiteral("包装(普通)"));
    setRow(f.strTxtYS, {"10000", "4", "0", "1"});
    f.LabZs[Coverage::Product].setCaption(QStringLiteral("1/4面积以下"));
    // The press before the sheet: the window's press list sets the sheet's division.
    setRow(f.StrComYJ, {"对开机", "四色机", "设计制作", "印刷打样"});
    setRow(f.strTxtYSpS, {"4", "0", "4"});
    f.labSelKF.setCaption(QStringLiteral("正度"));
    f.SizeModeText = QStringLiteral("标准");
    f.StrComCL[Material::Paper].setText(QStringLiteral("白卡纸"));
    f.StrSeetGG[SheetSize::Paper].setText(QStringLiteral("1092*787"));
    setRow(f.strTxtSeet, {"", "", "", "350", "3", "", "7600", "0"});
    f.StrComCL[Material::Backing].setText(QStringLiteral("白板纸"));
    f.StrSeetGG[SheetSize::Backing].setText(QStringLiteral("自定"));
    setRow(f.strTxtBK, {"", "", "", "300", "3", "", "4800", "0"});
    f.StrComCL[Material::Film].setText(QStringLiteral("光膜"));
    setRow(f.strTxtFM, {"1.5", "5", "16", "0.0137"});
    f.StrComCL[Material::Foil].setText(QStringLiteral("金色"));
    setRow(f.strTxtTJ, {"20", "10", "1.8"});
    f.strCheYT.setValue(1);
    f.strTxtYT.setText(QStringLiteral("10"));
    f.strChe[FinishSwitch::DieCutting].setValue(1);
    f.strChe[FinishSwitch::SurfaceFinishing].setValue(1);
    f.strOpt[SurfaceFinish::Varnish].setValue(1);
    f.StrComGy.setText(QStringLiteral("光油"));
    f.SurfaceFinishText = QStringLiteral("上油");
}

} // namespace tarvex::sampleJobs
