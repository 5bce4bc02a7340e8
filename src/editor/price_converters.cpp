/*
 * Reads prices and grammages out of text and keeps the converter panel's controls in step with
 * what is typed or chosen. The handlers store their input in the shared ConverterControls and
 * calculate from there, so results are picked up from the controls and not from return values. A
 * new size or grammage runs RefreshPaperConverter, which settles the price kind and then replays
 * the typed price through TxtJE_Change. A roll figure or a change of table ends in convertRoll.
 */
#include "price_converters.h"

#include "material_tables.h"
#include "platform/errors.h"
#include "platform/numeric.h"
#include "pricing/paper_sheets.h"

namespace tarvex {

using editorNumbers::typedGrammage;
using editorNumbers::typedPrice;

namespace {

using materialTables::isPaperTable;

// Film and foil, the tables of the roll converter.
bool isRollTable(const QString& table)
{
    return table == tableNames::B_CLytM_QZ || table == tableNames::C_CLdhL_QZ;
}

// Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
QString wholePrice(float value)
{
    return num::plainText(num::roundHalfEven(num::shownDecimal(value), 0));
}

QString centsPrice(float value)
{
    return num::formatPattern(num::shownDecimal(value), u"#0.00");
}

} // namespace

// The result cannot tell a stored 0 from text that failed to convert; typedPrice keeps the two
// apart.
float editorNumbers::priceOf(const QString& text)
{
    try {
        return num::toSingle(num::leadingNumber(text));
    } catch (const OperationError&) {
        return 0.0f;
    }
}

qint16 editorNumbers::grammageOf(const QString& text)
{
    try {
        return num::toInt16(num::leadingNumber(text));
    } catch (const OperationError&) {
        return 0;
    }
}

namespace {

// A typed figure narrowed to its field; nothing when it is no figure or beyond the field.
template <typename Field> std::optional<Field> typedFigure(const QString& text, Field (*narrow)(double))
{
    // Two different failures end in nullopt: text that is no figure stops here, and a figure too
    // large for the field makes narrow throw below.
    const std::optional<double> figure = num::writtenFigure(text);
    if (!figure) return std::nullopt;
    try {
        return narrow(*figure);
    } catch (const OperationError&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<float> editorNumbers::typedPrice(const QString& text)
{
    return typedFigure(text, &num::toSingle);
}

std::optional<qint16> editorNumbers::typedGrammage(const QString& text)
{
    return typedFigure(text, &num::toInt16);
}

QStringList PriceConverters::converterSizes()
{
    return {QStringLiteral("1194*889"), QStringLiteral("1092*787"), QStringLiteral("1230*880"),
            QStringLiteral("1168*850"), QStringLiteral("690*960"),  QStringLiteral("690*690"),
            QStringLiteral("1000*700"), QStringLiteral("765*535"),  QStringLiteral("不详")};
}

// Whether the panel is open is read from windowHeight alone, so the height must only take the two
// constants for open() to stay right. The caption names what the next click will do. A paper table
// refills the sizes on closing as well as on opening, which puts the choice back on the first
// size.
void PriceConverters::Cmdflexible_Click(const QString& currentTable)
{
    showTabOf(currentTable);
    if (isPaperTable(currentTable)) FillSizes();
    if (m_controls.open()) {
        m_controls.windowHeight = ConverterControls::kClosedHeight;
        m_controls.CmdflexibleCaption = QStringLiteral("打开换算器");
    } else {
        m_controls.windowHeight = ConverterControls::kOpenHeight;
        m_controls.CmdflexibleCaption = QStringLiteral("关闭换算器");
    }
}

void PriceConverters::followTable(const QString& currentTable)
{
    if (!m_controls.open()) return;
    showTabOf(currentTable);
    // Filled only while the list is empty, so moving between tables does not undo the size the
    // user picked.
    if (isPaperTable(currentTable) && m_controls.ComEdit.isEmpty()) FillSizes();
}

// A table that is neither paper nor roll leaves the tab where it was. The roll result is
// recalculated in every case, and convertRoll turns it to 0 when the table is no roll table.
void PriceConverters::showTabOf(const QString& table)
{
    if (isPaperTable(table)) {
        m_controls.tab = 0;
    } else if (isRollTable(table)) {
        // The foil is priced per roll, so it shares the film's roll converter.
        m_controls.tab = 1;
        SetConverterLabels(table);
    }
    convertRoll(table);
}

void PriceConverters::FillSizes()
{
    // The list is replaced, never added to, however often the panel opens.
    m_controls.ComEdit = converterSizes();
    // Must follow the new list: the index is checked against it, and the click recalculates for
    // the first size.
    ComEdit_Click(0);
}

void PriceConverters::ComEdit_Click(int index)
{
    if (index < 0 || index >= m_controls.ComEdit.size()) return;
    m_controls.ComEditIndex = index;
    RefreshPaperConverter();
}

void PriceConverters::Text1_Change(int index, const QString& text)
{
    if (index < 0 || index > 1) return;
    m_controls.Text1[index] = text;
    // Box 1 shows the sheets per tonne, a result, so text put there starts no calculation and
    // lasts until the next refresh.
    if (index == 0) RefreshPaperConverter();
}

void PriceConverters::selectOption(int index)
{
    // Choosing the kind already chosen must do nothing, because Option1_Click would wipe the
    // prices. RefreshPaperConverter relies on this to keep a price per tonne.
    if (index < 0 || index > 2 || m_controls.Option1[index].checked) return;
    for (int i = 0; i < 3; ++i)
        m_controls.Option1[i].checked = i == index;
    Option1_Click(index);
}

// Recounts the sheets and decides which price kinds the size and grammage allow. Per tonne is the
// starting choice each time. A price typed per tonne therefore survives a change of size, while
// one typed per sheet or per square metre is reset to 0 by the switch.
void PriceConverters::RefreshPaperConverter()
{
    ConverterControls& c = m_controls;
    QString size = c.ComEditIndex >= 0 ? c.ComEdit.value(c.ComEditIndex) : QString();
    // A grammage that is no figure is none.
    const qint16 grams = typedGrammage(c.Text1[0]).value_or(0);
    qint32 sheets = 0;
    try {
        sheets = paperSheets::SheetsPerTonneSafe(size, grams);
    } catch (const OperationError&) {
        // A sheet too light to count per tonne: shown as none.
    }
    c.Text1[1] = QString::number(sheets);
    const bool usableSize = paperSheets::isValidSize(c.ComEdit.value(c.ComEditIndex));

    selectOption(PerTonne);
    for (ConverterOption& option : c.Option1)
        option.enabled = true;
    c.FraMove = true;
    // With neither a size nor a grammage no conversion is possible, so all three kinds are
    // disabled and the replay of the price is skipped.
    if (!usableSize && grams == 0) {
        for (ConverterOption& option : c.Option1)
            option.enabled = false;
        c.FraMove = false;
        return;
    }
    // A grammage without a usable size leaves per tonne as the one enabled kind, and it was
    // already selected above.
    if (!usableSize) {
        c.Option1[PerSheet].enabled = false;
        c.Option1[PerSquareMetre].enabled = false;
    } else if (grams == 0) {
        // Without a grammage only a sheet price can be turned into the others.
        selectOption(PerSheet);
        c.Option1[PerTonne].enabled = false;
        c.Option1[PerSquareMetre].enabled = false;
    }
    // A price cleared by a switch of kind reads as 0 and is not replayed.
    if (typedPrice(c.TxtJE[0]).value_or(0.0f) > 0.0f) TxtJE_Change(0, c.TxtJE[0]);
}

// Sets LabN, which TxtJE_Change reads as the price kind, but not the checked marks; selectOption
// keeps the two in agreement.
void PriceConverters::Option1_Click(int index)
{
    if (index < 0 || index > 2) return;
    // Each row names the two derived prices for one kind, in the order TxtJE_Change writes them to
    // boxes 1 and 2. Changing one order without the other would put prices under the wrong label.
    static const std::array<std::array<const char*, 2>, 3> captions = {
        std::array<const char*, 2>{"吨价", "平米价"},
        {"张价", "平米价"},
        {"吨价", "张价"},
    };
    m_controls.LabN = QString::number(index);
    for (int i = 0; i < 2; ++i)
        m_controls.LabJE[i] = QString::fromUtf8(captions[index][i]);
    m_controls.TxtJE = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
}

void PriceConverters::TxtJE_Change(int index, const QString& text)
{
    if (index != 0) return; // the derived prices are shown, not read
    ConverterControls& c = m_controls;
    // During a replay text is this very box, so the assignment changes nothing.
    c.TxtJE[0] = text;
    const std::optional<float> typed = typedPrice(text);
    if (!typed) {
        // No figure, no prices from it: the two boxes stand as before a price was typed.
        c.TxtJE[1] = c.TxtJE[2] = QStringLiteral("0");
        return;
    }
    const QString size = c.ComEditIndex >= 0 ? c.ComEdit.value(c.ComEditIndex) : QString();
    const int kind = c.LabN.toInt();
    float perTonne = 0.0f;
    float perSheet = 0.0f;
    float perSquareMetre = 0.0f;
    qint32 sheets = 0;
    switch (kind) {
    case PerSheet:
        perSheet = *typed;
        break;
    case PerSquareMetre:
        perSquareMetre = *typed;
        break;
    default:
        perTonne = *typed;
        break;
    }
    // Only the price of the chosen kind is set going in; the other two start at 0 and are read
    // back after the call.
    paperSheets::PaperPriceConvert(size, typedGrammage(c.Text1[0]).value_or(0), perTonne, perSheet, perSquareMetre,
                                   sheets);
    // Prices per tonne are shown whole, prices per sheet and per square metre with two decimals.
    switch (kind) {
    case PerSheet:
        c.TxtJE[1] = wholePrice(perTonne);
        c.TxtJE[2] = centsPrice(perSquareMetre);
        break;
    case PerSquareMetre:
        c.TxtJE[1] = wholePrice(perTonne);
        c.TxtJE[2] = centsPrice(perSheet);
        break;
    default:
        c.TxtJE[1] = centsPrice(perSheet);
        c.TxtJE[2] = centsPrice(perSquareMetre);
        break;
    }
}

void PriceConverters::TxtInputM_Change(int index, const QString& text, const QString& currentTable)
{
    if (index < 0 || index > 3) return;
    m_controls.TxtInputM[index] = text;
    convertRoll(currentTable);
}

// Divides the weight or price of a roll by its area and rounds to four decimals. A width of 0.5, a
// length of 3000 and 25 per roll give 25 / 1500, shown as 0.0167. Box 3 is overwritten on every
// call, so anything typed there is replaced.
void PriceConverters::convertRoll(const QString& currentTable)
{
    // A box that holds no figure gives no result, as a box of 0 does.
    std::array<double, 3> inputs{};
    for (int i = 0; i < 3; ++i)
        inputs[i] = num::writtenFigure(m_controls.TxtInputM[i]).value_or(0.0);
    const auto [width, length, perRoll] = inputs;
    double result = 0.0;
    if (width != 0 && length != 0 && perRoll != 0 && isRollTable(currentTable)) {
        try {
            result = num::roundHalfEven(num::divide(perRoll, width * length), 4);
        } catch (const OperationError&) {
            result = 0.0; // a roll too small to divide by reads as no result
        }
    }
    m_controls.TxtInputM[3] = num::plainText(result);
}

// Only the two labels that differ between film and foil change; for another table they keep their
// last text.
void PriceConverters::SetConverterLabels(const QString& table)
{
    if (table == tableNames::B_CLytM_QZ) {
        m_controls.LabM[2] = QStringLiteral("公斤/筒:");
        m_controls.LabM[3] = QStringLiteral("公斤/平米:");
    } else if (table == tableNames::C_CLdhL_QZ) {
        m_controls.LabM[2] = QStringLiteral("元/卷:");
        m_controls.LabM[3] = QStringLiteral("元/平米:");
    }
}

} // namespace tarvex
