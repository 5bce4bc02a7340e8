/*
 * Carries a material from its list into the job: choosing a kind shows its records, clicking a
 * record copies its figures into the row's boxes, and a double click closes the grid and enables
 * LabInputOK once the inputs are complete. The form's GridMaterialIndex and GridSheetFormat, set
 * when a kind is chosen, tell the later grid click which row it serves and which sheet format was
 * showing. m_recordKinds remembers the kind each row's record was taken for, so a change of kind
 * can drop the old record. Printing paper comes first: picking its record enables the film and
 * foil lists and, for a product, the backing list, and resetting it disables them again.
 */
#include "material_rows.h"

#include "context/program_context.h"
#include "engine/book_job_record.h"
#include "engine/form_reading.h"
#include "engine/input_checks.h"
#include "engine/job_record.h"
#include "material_lists.h"
#include "platform/numeric.h"
#include "platform/prompt_service.h"
#include "pricing/paper_sheets.h"
#include "quotation_controller.h"
#include "sheet_format.h"

#include <algorithm>

namespace tarvex {

namespace {

const QString kNone = QStringLiteral("无");
const QString kCustom = QStringLiteral("自定");

// Grid columns of the records, as the grid counts them (column 0 is the header column).
enum PaperColumn {
    // The numbers follow the field order of paperFields in material_lists.cpp: date and kind are
    // columns 1 and 2, the class is 3, and counting on gives 10 for the spoilage.
    PaperCategory = 3,
    PaperBrand,
    PaperSize,
    PaperWeight,
    PaperPerTonne,
    PaperPerSheet,
    PaperPerSquareMetre,
    PaperSpoilage
};
// Date, kind and origin fill columns 1 to 3, so the thickness is 4 and the loss comes out as 7.
enum FilmColumn { FilmThickness = 4, FilmKgPerSquareMetre, FilmPerKg, FilmLoss };
// Five fields stand before the price: date, colour, kind, origin and roll size.
enum FoilColumn { FoilPerSquareMetre = 6, FoilLoss };

// The bottom of the grid's room in the materials frame.
constexpr int kGridBottom = 3360;

// A list emptied of its entries and its text, as a drop-down list is cleared.
void emptyList(FormControl& list)
{
    list.clearItems();
    list.setText(QString());
}

void emptyBoxes(ControlArray& boxes, std::initializer_list<int> elements)
{
    for (int element : elements)
        boxes.at(element).setText(QString());
}

// A paper row without its record: its description and grammage, its size list, its panel.
void emptyPaperRow(ControlArray& boxes, FormControl& sizes, FormControl& panel)
{
    emptyBoxes(boxes, {int(PaperRow::Category), int(PaperRow::Brand), int(PaperRow::Weight), int(PaperRow::Spoilage)});
    emptyList(sizes);
    sizes.setEnabled(false);
    panel.setVisible(false);
}

} // namespace

MaterialRows::MaterialRows(QuotationController& window, MaterialLists& lists, SheetFormat& sheet)
    : m_window(window), m_lists(lists), m_sheet(sheet)
{
}

// The steps run from cheap to costly: 无 resets the row, a new kind drops the old record, a backing
// needs the printing paper's size, a custom sheet needs both its measures, and only then is the
// database read and the grid placed. Each early return leaves the job without a new record, except
// where the cover's paper is taken over for the inner pages.
void MaterialRows::StrComCL_Click(int index)
{
    TarvexForm& f = m_window.form();
    if (f.FormLoading) return;
    // Both are kept for the grid click that follows, which brings nothing but a row number.
    // pickPaper also puts this caption back when the user turns down the custom sheet.
    f.GridSheetFormat = f.labSelKF.caption();
    f.GridMaterialIndex = index;
    const QString kind = f.StrComCL.at(index).text();
    if (kind == kNone) {
        resetRow(index);
        return;
    }
    // A record belongs to its kind: another kind leaves the row without one, so the job cannot
    // be priced with the old kind's grammage and prices until a record of the new kind is picked.
    if (kind != m_recordKinds.at(size_t(index))) {
        emptyRecord(index);
        // Marked here already because several paths below return before the last line, yet the old
        // record is gone in each of them.
        m_window.shell().MarkChanged();
    }
    PromptService& prompts = m_window.context().prompts();
    if (index == int(Material::Backing)) {
        f.strTxtBK[PaperRow::Weight].setEnabled(true);
        FormControl& sizes = f.StrSeetGG[SheetSize::Backing];
        sizes.setEnabled(true);
        const QString paperSize = f.StrSeetGG[SheetSize::Paper].text();
        // The text with the leading space is the size list's prompt entry and counts as no size.
        // The comparison is exact, so the space matters.
        if (paperSize.isEmpty() || paperSize == QStringLiteral(" 请选择")) {
            prompts.show({.title = kNoticeTitle,
                          .text = QStringLiteral("请先选择") +
                                  (f.BookMode ? QStringLiteral("封面") : QStringLiteral("印刷")) +
                                  QStringLiteral("纸张的规格   "),
                          .icon = PromptIcon::Exclamation});
            f.StrComCL[Material::Backing].setText(kNone);
            return;
        }
        // The question comes last in the condition, so it is asked only for a book whose inner
        // pages use the same kind as the cover.
        if (f.StrComYStype.text() == QStringLiteral("书版") && kind == f.StrComCL[Material::Paper].text() &&
            prompts.askYesNo({.title = kNoticeTitle, .text = QStringLiteral("内页用纸和封面纸张相同吗?    ")})) {
            // The boxes are copied one to one by index, so the backing row needs at least as many
            // elements as the paper row, in the same order.
            for (int i = 0; i < f.strTxtSeet.size(); ++i)
                f.strTxtBK.at(i).setText(f.strTxtSeet.at(i).text());
            // copyRecord is not run on this path, so the kind is noted here. Otherwise the next
            // click on the same kind would look like a new one and empty the row.
            m_recordKinds[size_t(Material::Backing)] = kind;
            // The inner pages take the cover's size alone, whatever size they had before.
            sizes.clearItems();
            sizes.addItem(paperSize);
            sizes.setListIndex(0);
            f.strPicTp[Material::Backing].setVisible(true);
            // Size and grammage are locked because they repeat the cover's. Choosing a kind for
            // this row again opens both near the top of the backing branch.
            sizes.setEnabled(false);
            f.strTxtBK[PaperRow::Weight].setEnabled(false);
            return;
        }
    }
    f.strPicTp.at(index).setVisible(true);

    // A paper refused for its custom sheet shows no records; the records of another row left
    // open would be picked as this row's.
    const bool paper = index == int(Material::Paper) || index == int(Material::Backing);
    if (paper && f.labSelKF.caption() == kCustom) {
        // A text that is no figure gives no value and is told as an input error; a figure of 0 is
        // told as a measure still to be typed. Either one is enough to refuse the sheet.
        const std::optional<double> width = formText::figureOf(f.strTxtYSpS[SheetRow::CustomWidth].text());
        const std::optional<double> height = formText::figureOf(f.strTxtYSpS[SheetRow::CustomHeight].text());
        if (!width || !height) {
            prompts.show({.title = QStringLiteral("输入错误"),
                          .text = QStringLiteral("自定尺寸输入非法,请重新输入.    "),
                          .icon = PromptIcon::Critical});
            f.VewFixGrid.setVisible(false);
            return;
        }
        if (*width == 0.0 || *height == 0.0) {
            prompts.show({.title = kNoticeTitle,
                          .text = QStringLiteral("您选择的印张开幅是'自定'模式,请先输入自定开幅的横竖尺寸    "),
                          .icon = PromptIcon::Critical});
            f.VewFixGrid.setVisible(false);
            return;
        }
    }
    // Only printing paper is narrowed by the sheet format. Backing looks through all sizes, and
    // for film and foil the name stays empty because their searches do not use it.
    QString sizeName;
    if (index == int(Material::Paper))
        sizeName = f.labSelKF.caption();
    else if (index == int(Material::Backing))
        sizeName = QStringLiteral("全部");
    // Must start as false, since ShowMaterialRecords sets it on failure and never clears it.
    bool notFound = false;
    m_lists.ShowMaterialRecords(index, kind, sizeName, notFound);
    // The list goes back to 无 and the grid is not placed, because there is nothing to pick from.
    if (notFound) {
        f.StrComCL.at(index).setText(kNone);
        return;
    }
    placeGrid(index);
    m_window.shell().MarkChanged();
}

// Puts the grid right below the clicked list, across the whole frame. For a list at 300, 280 high,
// the top is 582; in a frame 3000 high the height is then 3000 - 582 = 2418, and in one of 4000 it
// is 3360 - 582 = 2778.
void MaterialRows::placeGrid(int index)
{
    TarvexForm& f = m_window.form();
    const FormControl& list = f.StrComCL.at(index);
    const FormControl& frame = f.FraImport[InputFrame::Materials];
    const int top = list.top() + list.height() + 2;
    FormControl& grid = f.VewFixGrid;
    grid.setLeft(0);
    grid.setTop(top);
    grid.setWidth(frame.width());
    // The grid ends where the frame does, so that none of it is cut off.
    grid.setHeight(std::min(kGridBottom, frame.height()) - top);
    grid.setVisible(true);
}

// The answer to 无: the row's record is forgotten, its panel hidden and the grid closed. Without
// printing paper the job cannot go on, so that case also disables LabInputOK and the lists that
// depend on the paper.
void MaterialRows::resetRow(int index)
{
    TarvexForm& f = m_window.form();
    f.VewFixGrid.setVisible(false);
    m_recordKinds.at(size_t(index)).clear();
    switch (Material(index)) {
    case Material::Paper:
        emptyPaperRow(f.strTxtSeet, f.StrSeetGG[SheetSize::Paper], f.strPicTp[Material::Paper]);
        f.LabInputOK.setEnabled(false);
        f.StrComCL[Material::Film].setEnabled(false);
        f.StrComCL[Material::Foil].setEnabled(false);
        // In a book this list holds the paper of the inner pages, so it stays open without the
        // cover's paper.
        if (!f.BookMode) f.StrComCL[Material::Backing].setEnabled(false);
        f.InputsChanged = false;
        break;
    case Material::Backing:
        emptyPaperRow(f.strTxtBK, f.StrSeetGG[SheetSize::Backing], f.strPicTp[Material::Backing]);
        break;
    case Material::Film:
        emptyBoxes(f.strTxtFM, {int(FilmRow::Thickness), int(FilmRow::Loss)});
        f.strPicTp[Material::Film].setVisible(false);
        break;
    case Material::Foil:
        emptyBoxes(f.strTxtTJ, {int(FoilRow::Area), int(FoilRow::Loss)});
        f.strPicTp[Material::Foil].setVisible(false);
        break;
    }
}

// Empties the boxes copyRecord fills, and for paper the size list too. Unlike resetRow it leaves
// the panel and the enabled states alone, because a record of the new kind is expected next.
void MaterialRows::emptyRecord(int index)
{
    TarvexForm& f = m_window.form();
    m_recordKinds.at(size_t(index)).clear();
    switch (Material(index)) {
    case Material::Paper:
    case Material::Backing: {
        const bool paper = index == int(Material::Paper);
        NamedControls<PaperRow>& boxes = paper ? f.strTxtSeet : f.strTxtBK;
        emptyBoxes(boxes, {int(PaperRow::Category), int(PaperRow::Brand), int(PaperRow::Weight)});
        // The prices go back to the window's first state, which reads as no price.
        for (PaperRow box : {PaperRow::Spoilage, PaperRow::PerSheet, PaperRow::PerTonne, PaperRow::PerSquareMetre})
            boxes[box].setText(QStringLiteral("0"));
        // The sizes were filled for the old record, so they go with it.
        emptyList(f.StrSeetGG[paper ? SheetSize::Paper : SheetSize::Backing]);
        break;
    }
    case Material::Film:
        emptyBoxes(f.strTxtFM,
                   {int(FilmRow::Thickness), int(FilmRow::Loss), int(FilmRow::PerKg), int(FilmRow::KgPerSquareMetre)});
        break;
    case Material::Foil:
        // The stamped area is the job's, not the record's: it stays.
        emptyBoxes(f.strTxtTJ, {int(FoilRow::Loss), int(FoilRow::PerSquareMetre)});
        break;
    }
}

// Copies the clicked record into the row kept in GridMaterialIndex, then reads the whole job
// again, so that the plate lines match the new material. A paper pick that is called off returns
// before the job is read.
void MaterialRows::VewFixGrid_Click(int row)
{
    TarvexForm& f = m_window.form();
    // The row of field names, or a grid without records, holds nothing to pick.
    if (row < 1 || row > m_lists.recordGrid().recordCount()) return;
    switch (Material(f.GridMaterialIndex)) {
    case Material::Paper:
        if (!pickPaper(row)) return;
        break;
    case Material::Backing: {
        copyRecord(row, int(Material::Backing));
        // The backing follows the printing paper: its sizes are filled from the size chosen there,
        // or for a custom sheet when that format is on.
        const QString size = f.labSelKF.caption() == kCustom ? kCustom : f.StrSeetGG[SheetSize::Paper].text();
        m_sheet.FillSheetSizes(size, int(SheetSize::Backing));
        f.StrSeetGG[SheetSize::Backing].setListIndex(0);
        f.StrSeetGG[SheetSize::Backing].setEnabled(true);
        break;
    }
    case Material::Film:
    case Material::Foil:
        copyRecord(row, f.GridMaterialIndex);
        break;
    }
    ProgramContext& context = m_window.context();
    // Books and products are read by separate routines from different form state, so the mode has
    // to decide here.
    if (f.BookMode)
        bookCost::ReadBookJob(f, context.engine, f.BookImpositionText, f.BindingMethodText, f.BookProofText);
    else
        productCost::ReadJob(f, context.engine, f.SheetCounts, f.SizeModeText);
    m_window.results().ShowPlateParams(false);
}

// Returns false when the pick was given up or has to start again, and then no record has been
// copied. Otherwise it settles the sheet format first, copies the record, fills the size list and
// opens the lists that depend on the paper.
bool MaterialRows::pickPaper(int row)
{
    TarvexForm& f = m_window.form();
    QString size = m_lists.recordGrid().cellText(row, PaperSize);
    // In this mode the record's own size plays no part; the size list is filled for a custom
    // sheet.
    if (f.SizeModeText == QStringLiteral("定张")) {
        size = kCustom;
    } else if (f.GridSheetFormat == QStringLiteral("其它") || f.GridSheetFormat == QStringLiteral("全部")) {
        QString family;
        // Neither of these two texts names a measured sheet, so no format can be derived from it
        // and a custom one is offered.
        if (size == QStringLiteral("不详") || size == QStringLiteral("卷筒")) {
            const bool custom = m_window.context().prompts().askYesNo(
                {.title = kNoticeTitle,
                 .text = QStringLiteral("纸张规格不详,或者选择了'卷筒'纸,只能先在 [印张开幅] 中选择'自定'模式,"
                                        "并且要手动输入自定尺寸.确定要使用'自定'模式吗?     ")});
            if (!custom) {
                // A refusal empties the paper's size list and boxes and puts back the format the
                // search was made with.
                emptyList(f.StrSeetGG[SheetSize::Paper]);
                for (int i = 0; i < f.strTxtSeet.size(); ++i)
                    f.strTxtSeet.at(i).setText(QString());
                f.labSelKF.setCaption(f.GridSheetFormat);
                return false;
            }
            f.labSelKF.setCaption(kCustom);
            m_sheet.LayoutSheetRow(kCustom);
            // The user still has to type the custom measures. With the list back at 无 the kind
            // must be chosen again, and StrComCL_Click then checks those measures.
            f.StrComCL[Material::Paper].setText(kNone);
            return false;
        }
        // 正/大度 names two formats at once and cannot decide between them, so the format of the
        // search stands. Any other size is classed by its text.
        family = size == QStringLiteral("正/大度") ? f.GridSheetFormat : paperSheets::SizeClassName(size);
        f.labSelKF.setCaption(family);
        m_sheet.LayoutSheetRow(family);
    }
    copyRecord(row, int(Material::Paper));
    FormControl& sizes = f.StrSeetGG[SheetSize::Paper];
    m_sheet.FillSheetSizes(size, int(SheetSize::Paper));
    sizes.setListIndex(0);
    sizes.setEnabled(true);
    f.StrComCL[Material::Film].setEnabled(true);
    f.StrComCL[Material::Foil].setEnabled(true);
    if (!f.BookMode) f.StrComCL[Material::Backing].setEnabled(true);
    return true;
}

// Copies by the column numbers declared above, so the grid must still hold the records of this
// same material.
void MaterialRows::copyRecord(int row, int materialRow)
{
    TarvexForm& f = m_window.form();
    const RecordGridModel& grid = m_lists.recordGrid();
    // Noting the kind lets StrComCL_Click keep the record when the same kind is clicked again and
    // drop it when another is chosen.
    m_recordKinds.at(size_t(materialRow)) = f.StrComCL.at(materialRow).text();
    const auto copy = [&](FormControl& box, int column) { box.setText(grid.cellText(row, column)); };
    switch (Material(materialRow)) {
    case Material::Paper:
    case Material::Backing: {
        NamedControls<PaperRow>& boxes = materialRow == int(Material::Paper) ? f.strTxtSeet : f.strTxtBK;
        copy(boxes[PaperRow::Category], PaperCategory);
        copy(boxes[PaperRow::Brand], PaperBrand);
        copy(boxes[PaperRow::Weight], PaperWeight);
        copy(boxes[PaperRow::Spoilage], PaperSpoilage);
        copy(boxes[PaperRow::PerTonne], PaperPerTonne);
        copy(boxes[PaperRow::PerSheet], PaperPerSheet);
        copy(boxes[PaperRow::PerSquareMetre], PaperPerSquareMetre);
        break;
    }
    case Material::Film:
        copy(f.strTxtFM[FilmRow::Thickness], FilmThickness);
        copy(f.strTxtFM[FilmRow::Loss], FilmLoss);
        copy(f.strTxtFM[FilmRow::PerKg], FilmPerKg);
        copy(f.strTxtFM[FilmRow::KgPerSquareMetre], FilmKgPerSquareMetre);
        break;
    case Material::Foil:
        copy(f.strTxtTJ[FoilRow::Loss], FoilLoss);
        copy(f.strTxtTJ[FoilRow::PerSquareMetre], FoilPerSquareMetre);
        break;
    }
}

// Closes the grid and enables LabInputOK if the inputs are complete. It does not disable it when
// they are not; resetRow does that for the printing paper.
void MaterialRows::VewFixGrid_DblClick()
{
    TarvexForm& f = m_window.form();
    f.VewFixGrid.setVisible(false);
    if (m_window.shell().InputsComplete()) f.LabInputOK.setEnabled(true);
}

void MaterialRows::FraImport_MouseMove()
{
    TarvexForm& f = m_window.form();
    f.ImgCD.setBorder(false);
    f.labSelKF.setUnderline(false);
}

// A click beside the grid closes it. A record picked before stays in its row.
void MaterialRows::FraImport_Click()
{
    m_window.form().VewFixGrid.setVisible(false);
}

void MaterialRows::strTxtTJ_Change(int index)
{
    TarvexForm& f = m_window.form();
    FormControl& box = f.strTxtTJ.at(index);
    // While the form loads the check is skipped, but the area is still passed on and the change
    // marked.
    if (!f.FormLoading && inputChecks::CheckNumericText(box, m_window.context().prompts())) return;
    // The stamped area is also put into the partial-embossing box. The copy goes one way: typing
    // there does not come back here.
    if (index == int(FoilRow::Area)) f.strTxtYT.setText(box.text());
    m_window.shell().MarkChanged();
}

namespace {

// Which of a material row's boxes hold figures, and how they are typed.
std::optional<inputChecks::TypedBox> figureBox(const TarvexForm& f, const FormControl& box)
{
    // Boxes are told apart by the address of the array they belong to, since one handler serves
    // several rows. A box of any other array gets no answer and so no numeric check.
    if (box.array() == &f.strTxtFM) return inputChecks::TypedBox::Figure;
    if (box.array() != &f.strTxtSeet && box.array() != &f.strTxtBK) return std::nullopt;
    switch (PaperRow(box.index())) {
    case PaperRow::Spoilage:
        return inputChecks::TypedBox::Percent;
    case PaperRow::Weight:
    case PaperRow::PerSheet:
    case PaperRow::PerTonne:
    case PaperRow::PerSquareMetre:
        return inputChecks::TypedBox::Figure;
    // Category and brand are words, not figures.
    default:
        return std::nullopt;
    }
}

} // namespace

// A box without figures skips the check and is marked at once. A figure is marked only when the
// check returns false or the form is loading.
void MaterialRows::detailBox_Change(FormControl& box)
{
    TarvexForm& f = m_window.form();
    if (const auto kind = figureBox(f, box);
        kind && !f.FormLoading && inputChecks::CheckNumericText(box, m_window.context().prompts(), *kind))
        return;
    m_window.shell().MarkChanged();
}

// Boxes of words are passed over, because figureBox gives no answer for them.
void MaterialRows::paperBox_LostFocus(FormControl& box)
{
    // A weight left empty is one still missing, which the check asks for; a spoilage or a price
    // emptied is the 0 it counts as.
    if (figureBox(m_window.form(), box) && box.index() != int(PaperRow::Weight)) inputChecks::LeaveJobBox(box);
}

} // namespace tarvex
