#include "product_modes.h"

#include "context/program_context.h"
#include "engine/book_geometry.h"
#include "platform/errors.h"
#include "platform/numeric.h"
#include "platform/program_folder.h"
#include "platform/quoted_text.h"
#include "pricing/display_names.h"
#include "quotation_controller.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace tarvex {

namespace {

const QString kBook = QStringLiteral("书版");
const QString kMixed = QStringLiteral("混拼");
const QString kApart = QStringLiteral("单拼");
const QString kNone = QStringLiteral("无");

// A whole number of a hand-over field as the window's boxes take it; 0 when there is none.
qint16 wholeOf(const QString& text)
{
    const double value = num::roundHalfEven(num::leadingNumber(text), 0);
    return static_cast<qint16>(std::clamp(value, -32768.0, 32767.0));
}

// The press that takes a sheet of `division`. Above 8 the press class is 0, which names no
// press; the smallest press takes such a sheet.
QString pressForDivision(const QString& division)
{
    return bookGeometry::PressName(wholeOf(division));
}

// The colours of one colour text of the book summary: segments joined by "/", colours at
// ":"-part 1 and spot colours at part 2. One segment gives its own texts; several give the
// colours joined by "/" and the sum of the spot colours.
std::pair<QString, QString> coloursOf(const QString& colourText)
{
    if (!colourText.contains(u'/')) return {colourText.section(u':', 1, 1), colourText.section(u':', 2, 2)};
    QStringList colours;
    int spots = 0;
    for (const QString& segment : colourText.split(u'/')) {
        colours << segment.section(u':', 1, 1);
        spots += wholeOf(segment.section(u':', 2, 2));
    }
    return {colours.join(u'/'), QString::number(spots)};
}

// One part's result as the window keeps it: full sheets, thousands of printing sheets,
// plates, thousands of colour impressions, films.
struct PartFigures {
    qint32 fullSheets = 0;
    float kiloSheets = 0.0f;
    qint16 plates = 0;
    float colourKiloSheets = 0.0f;
    float films = 0.0f;
};

// A result field is a number the book window wrote; anything else stops the hand-over with
// a sentence of ours.
double fieldOf(const QStringList& fields, int index)
{
    const QString text = fields.value(index);
    if (!num::isNumeric(text))
        throw OperationError(OperationError::Kind::Conversion,
                             QStringLiteral("书版计算的结果“%1”无法读取,请重新进行书版计算。").arg(quotedText(text)));
    return num::strictNumber(text);
}

PartFigures partFigures(const QString& result)
{
    const QStringList fields = result.split(u'@');
    try {
        return {num::toInt32(fieldOf(fields, 0)), num::toSingle(fieldOf(fields, 1)), num::toInt16(fieldOf(fields, 3)),
                num::toSingle(fieldOf(fields, 4)), num::toSingle(fieldOf(fields, 5))};
    } catch (const OperationError& error) {
        if (error.kind() == OperationError::Kind::Conversion) throw;
        throw OperationError(error.kind(),
                             QStringLiteral("书版计算的结果超出了可计算的范围,请检查印数和页码后重新进行书版计算。"));
    }
}

} // namespace

void ProductModes::chooseProductType(const QString& type)
{
    FormControl& combo = m_window.form().StrComYStype;
    if (combo.text() == type)
        m_window.raise(combo, UserEvent::Click);
    else
        combo.setText(type);
}

void ProductModes::showModePicture(const QString& file)
{
    TarvexForm& f = m_window.form();
    const QString picture = ProgramFolder::vellumkit(QStringLiteral("Corelpic/") + file);
    f.ImgminPc.setLeft(30);
    f.ImgminPc.setTop(15);
    f.ImgminPc.setPicture(QFileInfo::exists(picture) ? picture : QString());
    f.ImgminPc.setVisible(true);
}

void ProductModes::StrComYStype_Click()
{
    TarvexForm& f = m_window.form();
    // The product types are filled while the window loads, which lays itself out.
    if (f.FormLoading) return;
    // The records of the last result are another product's: no list is printed from them under this one.
    f.QuoteItems.clear();
    const QString type = f.StrComYStype.text();
    const bool noDieCut = type == kBook || type == QStringLiteral("标签广告类");
    f.strChe[FinishSwitch::DieCutting].setValue(noDieCut ? 0 : 1);
    if (type == kBook) {
        RunBookCalc();
        return;
    }
    f.ImgPB[ImagePair::Clickable].setVisible(true);
    f.ImgBox[ImagePair::Clickable].setVisible(false);
    f.BookMode = false;
    m_window.layout().SetInputPanelMode();
    m_window.shell().InvalidateResult();
    f.InputsChanged = true;
}

void ProductModes::ImgBox_MouseDown()
{
    TarvexForm& f = m_window.form();
    f.ImgBox[ImagePair::Clickable].setBorder(true);
    f.FraFmYJ[PressFrame::Cover].setVisible(false);
    LockBookInputs(false);
    if (m_window.windows().bookWindowLoaded()) {
        m_window.context().engine.bookHandOver.BookSummary.clear();
        m_window.windows().unloadBookWindow();
    }
    f.FraFmYJ[PressFrame::Product].setCaption(QString());
    f.FraFmYJ[PressFrame::Product].setBorder(false);
}

void ProductModes::ImgBox_MouseUp()
{
    TarvexForm& f = m_window.form();
    InputLayout& layout = m_window.layout();
    f.ImgBox[ImagePair::Clickable].setBorder(false);
    m_window.shell().ApplyProductMode(1);
    // A book's extra-plate and blank-page lines say nothing of a packaging job.
    layout.ClearPlateParams();
    f.BookMode = false;
    m_window.shell().InvalidateResult();
    layout.SetInputPanelMode();
    chooseProductType(f.StrComYStype.items().value(0));
    layout.SetInputStage(0);
    f.LabZs[Coverage::Product].setCaption(QString());
    f.LabZs[Coverage::InnerPages].setCaption(QString());
    layout.SetInputStage(4);
    {
        // Written as the program's own: the spot colours' area menu is the user's typing.
        QuietFill quietly(f);
        f.strTxtYS[JobRow::FrontColours].setText(QStringLiteral("4"));
        f.strTxtYS[JobRow::SpotColours].setText(QStringLiteral("0"));
    }
    m_window.shell().MarkChanged();
    m_window.jobInputs().ReloadPaperKinds(f.BookMode);
    showModePicture(QStringLiteral("box.jpg"));
    f.PicBox.setEnabled(true);
    f.ImgCD.setEnabled(!m_window.context().corelLink.CorelInstalls->isEmpty());
}

void ProductModes::ImgBook_MouseDown()
{
    m_window.form().ImgBook[ImagePair::Clickable].setBorder(true);
    if (!m_window.windows().bookWindowLoaded()) m_window.windows().loadBookWindow();
}

void ProductModes::ImgBook_MouseUp()
{
    m_window.form().ImgBook[ImagePair::Clickable].setBorder(false);
    m_window.layout().ClearPlateParams();
    chooseProductType(kBook);
}

void ProductModes::RunBookCalc()
{
    TarvexForm& f = m_window.form();
    BookHandOver& book = m_window.context().engine.bookHandOver;
    QuotationWindows& windows = m_window.windows();
    if (!f.BookMode) book.BookSummary.clear();

    f.SSTab1.setVisible(false);
    // The tabs come back whichever way the road ends.
    struct TabsBack {
        FormControl& tabs;
        ~TabsBack() { tabs.setVisible(true); }
    } tabsBack{f.SSTab1};
    windows.hideSelf();
    windows.showBookWindow();
    windows.showSelf();
    f.Label5.setVisible(false);

    const QString kind = book.BookSummary.section(u'@', 0, 0);
    bool handedOver = !book.BookInnerResult.isEmpty() && !book.BookSummary.isEmpty();
    if (handedOver) {
        // Results that cannot be read are told, and the window goes on as if none came.
        try {
            partFigures(book.BookInnerResult);
            if (kind == kApart) partFigures(book.BookCoverResult);
        } catch (const OperationError& error) {
            m_window.showError(error.message());
            handedOver = false;
        }
    }
    if (!handedOver) {
        chooseProductType(QStringLiteral("包装(普通)"));
        LockBookInputs(false);
        f.StrComYStype.setEnabled(true);
        return;
    }

    InputLayout& layout = m_window.layout();
    f.BookImpositionText = kind;
    const bool wasBook = f.BookMode;
    f.BookMode = true;
    f.ImgPB[ImagePair::Clickable].setVisible(false);
    if (wasBook) {
        ApplyBookResult(false);
    } else {
        layout.SetInputStage(3);
        showModePicture(QStringLiteral("Book.jpg"));
        f.PicBox.setEnabled(false);
        f.ImgCD.setEnabled(false);
        f.ImgmaxPc.setPicture(QString());
        f.LabInputOK.setEnabled(false);
        f.LabZs[Coverage::Product].setCaption(QString());
        f.LabZs[Coverage::InnerPages].setCaption(QString());
        f.BookProofText = QStringLiteral("封面打样");
        f.BindingMethodText.clear();
        m_window.jobInputs().ReloadPaperKinds(f.BookMode);
        layout.SetInputPanelMode();
        ApplyBookResult(true);
        m_window.shell().InvalidateResult();
    }
    layout.SetInputStage(4);
    // Stage 4 frees the inner paper list that a book imposed with its cover has no use for.
    SetMixedImpositionLabels();
    f.strCheYT.setVisible(true);
    ChoosePressForSheet();
    // The boxes were filled quietly; the result of the inputs before no longer stands.
    m_window.shell().MarkChanged();
}

void ProductModes::ApplyBookResult(bool /*first*/)
{
    TarvexForm& f = m_window.form();
    const BookHandOver& book = m_window.context().engine.bookHandOver;
    const QString kind = book.BookSummary.section(u'@', 0, 0);
    const bool mixed = kind == kMixed;
    if (!mixed && kind != kApart) {
        SetMixedImpositionLabels();
        ApplyBookSummary();
        return;
    }
    // Read before anything changes: a field that is no number leaves the window as it was.
    const PartFigures inner = partFigures(book.BookInnerResult);
    const PartFigures main = mixed ? inner : partFigures(book.BookCoverResult);

    SetMixedImpositionLabels();
    ApplyBookSummary();
    JobSheetCounts& counts = f.SheetCounts;
    counts.FullSheets = main.fullSheets;
    counts.KiloSheets = main.kiloSheets;
    f.PlateCount = main.plates;
    counts.KiloColourImpressions = main.colourKiloSheets;
    f.FilmCount = main.films;
    if (!mixed) {
        counts.BackingSheets = inner.fullSheets;
        f.InnerKiloSheets = inner.kiloSheets;
        f.InnerPlateCount = inner.plates;
        f.InnerColourKiloSheets = inner.colourKiloSheets;
        f.InnerFilmCount = inner.films;
    }
    m_window.layout().ClearPlateParams();
    m_window.results().ShowPlateParams(true);
    m_window.layout().SetInputStage(mixed ? 1 : 2);
    f.FraFmYJ[PressFrame::Cover].setVisible(!mixed);
    f.FraFmYJ[PressFrame::Product].setCaption(mixed ? QString() : QStringLiteral("内芯"));
    f.FraFmYJ[PressFrame::Product].setBorder(!mixed);
}

void ProductModes::ApplyBookSummary()
{
    TarvexForm& f = m_window.form();
    const QStringList s = m_window.context().engine.bookHandOver.BookSummary.split(u'@');
    const auto field = [&s](int i) { return s.value(i); };
    QuietFill quietly(f);

    f.BookImpositionText = field(0);
    f.strTxtYS[JobRow::Quantity].setText(field(1));
    const QString spotAreas = field(10);
    if (field(0) == kMixed) {
        f.strTxtFNx[CoverRow::Pages].setText(QString::number(int(wholeOf(field(4))) + int(wholeOf(field(6)))));
        f.strTxtFNx[CoverRow::Division].setText(field(5));
        f.StrComYJ[JobCombo::PressSize].setText(pressForDivision(field(5)));
        const auto [colours, spots] = coloursOf(field(8));
        f.strTxtYS[JobRow::FrontColours].setText(colours);
        f.strTxtYS[JobRow::SpotColours].setText(spots);
        f.LabZs[Coverage::Product].setCaption(spots.isEmpty() ? QString() : spotAreas.section(u'?', 0, 0));
    } else if (field(0) == kApart) {
        f.strTxtFNx[CoverRow::Pages].setText(field(6));
        f.strTxtFNx[CoverRow::Division].setText(field(7));
        f.StrComYJ[JobCombo::CoverPressSize].setText(pressForDivision(field(7)));
        f.strTxtNx[InnerRow::Pages].setText(field(4));
        f.strTxtNx[InnerRow::Division].setText(field(5));
        f.StrComYJ[JobCombo::PressSize].setText(pressForDivision(field(5)));

        const QString cover = field(8).section(u'?', 0, 0);
        f.strTxtYS[JobRow::FrontColours].setText(QString::number(wholeOf(cover.section(u':', 1, 1))) + u'/' +
                                                 QString::number(wholeOf(cover.section(u':', 2, 2))));
        f.strTxtYS[JobRow::SpotColours].setText(cover.section(u':', 3, 3));
        f.LabZs[Coverage::Product].setCaption(QString());
        if (!f.strTxtYS[JobRow::SpotColours].text().isEmpty())
            f.LabZs[Coverage::Product].setCaption(spotAreas.section(u'?', 0, 0));

        const auto [colours, spots] = coloursOf(field(8).section(u'?', 1, 1));
        f.strTxtNx[InnerRow::Colours].setText(colours);
        f.strTxtNx[InnerRow::SpotColours].setText(spots);
        f.LabZs[Coverage::InnerPages].setCaption(QString());
        if (!spots.isEmpty()) f.LabZs[Coverage::InnerPages].setCaption(spotAreas.section(u'?', 1, 1));
    }
    LockBookInputs(true);
    f.strTxtYSpS[SheetRow::Division].setText(field(2));
    f.labSelKF.setCaption(field(3));
    // The book is imposed on a sheet of its family: a custom sheet laid out before, for a single
    // product, is no longer the sheet its papers are picked, sized and priced on.
    m_window.jobInputs().LayoutSheetRow(field(3));
}

void ProductModes::LockBookInputs(bool lock)
{
    TarvexForm& f = m_window.form();
    std::vector<FormControl*> boxes = {&f.strTxtYSpS[SheetRow::Division], &f.strTxtYS[JobRow::Quantity],
                                       &f.strTxtYS[JobRow::FrontColours], &f.strTxtYS[JobRow::SpotColours],
                                       &f.strTxtFNx[CoverRow::Pages],     &f.strTxtFNx[CoverRow::Division]};
    // Imposed with the cover, the inner pages are the user's to give.
    if (!lock || f.BookImpositionText != kMixed)
        for (int i = 0; i < f.strTxtNx.size(); ++i)
            boxes.push_back(&f.strTxtNx.at(i));
    for (FormControl* box : boxes) {
        box->setReadOnly(lock);
        box->setBackColour(lock ? formColour::LightYellow : formColour::WindowBackground);
    }
}

void ProductModes::ChoosePressForSheet()
{
    TarvexForm& f = m_window.form();
    if (!f.BookMode) return;
    const auto pressFor = [](qint16 division) {
        const QString mapped = displayNames::PressSizeMap(QString::number(division), true);
        return mapped.isEmpty() ? bookGeometry::PressName(division) : mapped;
    };
    // A press that takes a smaller sheet than `division` gives way; no press chosen, none to replace.
    const auto fit = [&pressFor](FormControl& press, const QString& division) {
        const QString size = displayNames::PressSizeMap(press.text(), false);
        const qint16 k = wholeOf(division);
        // A division of no sheet (0 or none) names no press to change to.
        if (!size.isEmpty() && k > 0 && k < wholeOf(size)) press.setText(pressFor(k));
    };
    if (f.BookImpositionText == kMixed) {
        fit(f.StrComYJ[JobCombo::PressSize], f.strTxtFNx[CoverRow::Division].text());
        return;
    }
    fit(f.StrComYJ[JobCombo::PressSize], f.strTxtNx[InnerRow::Division].text());
    // The cover's sheet is given by its own division (the colour box holds "4/1").
    fit(f.StrComYJ[JobCombo::CoverPressSize], f.strTxtFNx[CoverRow::Division].text());
}

void ProductModes::SetMixedImpositionLabels()
{
    TarvexForm& f = m_window.form();
    f.pBookTp[BookPanel::Cover].setVisible(true);
    f.pBookTp[BookPanel::Colours].setVisible(true);
    f.pBookTp[BookPanel::Inner].setVisible(false);
    f.OptPF.setVisible(true);
    FormControl& backing = f.StrComCL[Material::Backing];
    if (f.BookImpositionText == kMixed) {
        f.OptPF.setCaption(QStringLiteral("封面内芯混拼"));
        f.StrLab[InputLabel::Paper].setCaption(QStringLiteral("印刷纸张"));
        f.StrLab[InputLabel::Backing].setEnabled(false);
        backing.setEnabled(false);
        backing.setText(kNone);
        f.Label6.setCaption(QStringLiteral("总 页 码"));
    } else {
        f.OptPF.setCaption(QStringLiteral("封面单独拼"));
        f.Label6.setCaption(QStringLiteral("封面页码"));
        f.StrLab[InputLabel::Paper].setCaption(QStringLiteral("封面纸张"));
        f.StrLab[InputLabel::Backing].setEnabled(true);
        backing.setEnabled(true);
        f.pBookTp[BookPanel::Inner].setVisible(true);
    }
}

void ProductModes::bindingChanged()
{
    m_window.form().InputsChanged = true;
    m_window.shell().InvalidateResult();
}

void ProductModes::StrComBook_Click()
{
    TarvexForm& f = m_window.form();
    const QString binding = f.StrComBook.text();
    BindingTab tab = BindingTab::Plain;
    if (binding == QStringLiteral("精装"))
        tab = BindingTab::HardCover;
    else if (binding == QStringLiteral("假精装"))
        tab = BindingTab::FakeHardCover;
    else if (binding == QStringLiteral("简装"))
        tab = BindingTab::Softcover;
    f.SSTab2.setValue(int(tab));
    if (tab == BindingTab::Plain) f.BindingMethodText.clear();
    f.LabInputOK.setEnabled(true);
    f.LabInputOK.setBorder(false);
    f.FraOk.setBorder(true);
    bindingChanged();
}

void ProductModes::CheBookJJZ_Click()
{
    TarvexForm& f = m_window.form();
    if (!f.CheBookJJZ.isTicked()) return;
    bindingChanged();
    f.BindingMethodText = f.CheBookJJZ.caption();
}

void ProductModes::CheFM_Click(int index)
{
    if (m_window.form().CheFM.at(index).isTicked()) bindingChanged();
}

void ProductModes::CheFMlk_Click()
{
    if (m_window.form().CheFMlk.isTicked()) bindingChanged();
}

void ProductModes::OptJJZ_Click(int index)
{
    TarvexForm& f = m_window.form();
    if (f.OptJJZ.at(index).value() != 1) return;
    bindingChanged();
    f.BindingMethodText = f.OptJJZ.at(index).caption();
}

void ProductModes::OptPJZ_Click(int index)
{
    TarvexForm& f = m_window.form();
    if (f.OptPJZ.at(index).value() != 1) return;
    bindingChanged();
    f.BindingMethodText = f.OptPJZ.at(index).caption();
}

} // namespace tarvex
