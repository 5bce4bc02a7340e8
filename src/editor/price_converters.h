#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace tarvex {

namespace editorNumbers {
// A price or grammage a cell of the grid holds, from the text of its stored value: its leading
// number; one the price routines cannot hold counts as none (0).
float priceOf(const QString& text);
qint16 grammageOf(const QString& text);
// A price or grammage typed into a converter box, read as a cell of the grid reads what is typed
// into it (num::writtenFigure), so that "1,000" is a thousand in both; nothing when the text is
// no such figure or one the price routines cannot hold. A grammage is rounded to a whole
// number as its cell rounds it.
std::optional<float> typedPrice(const QString& text);
std::optional<qint16> typedGrammage(const QString& text);
} // namespace editorNumbers

// A control of the converter panel as the logic keeps it; the window draws it.
struct ConverterOption {
    QString caption;
    bool checked = false;
    bool enabled = true;
};

// The controls of the converter panel SSTab2: the paper price converter (tab 0) and the
// roll converter for film and foil (tab 1).
struct ConverterControls {
    static constexpr int kClosedHeight = 8625; // twips, the editor window without the panel
    static constexpr int kOpenHeight = 10185;

    int windowHeight = kClosedHeight;
    int tab = 0; // SSTab2
    std::array<bool, 3> tabEnabled{true, true, true};
    QString CmdflexibleCaption = QStringLiteral("打开换算器");

    // Paper converter.
    QStringList ComEdit;
    int ComEditIndex = -1;
    std::array<QString, 2> Text1{QStringLiteral("300"), QStringLiteral("0")}; // grammage, sheets per tonne
    std::array<ConverterOption, 3> Option1{ConverterOption{QStringLiteral("张  价")},
                                           ConverterOption{QStringLiteral("吨  价"), true},
                                           ConverterOption{QStringLiteral("平米价")}};
    QString LabN = QStringLiteral("1"); // the chosen price kind
    bool FraMove = true;
    std::array<QString, 2> LabJE{QStringLiteral("张价"), QStringLiteral("平米价")};
    std::array<QString, 3> TxtJE{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};

    // Roll converter: width and length in metres, weight or price of a roll, the result.
    std::array<QString, 4> TxtInputM{QString(), QString(), QString(), QStringLiteral("0")};
    std::array<QString, 4> LabM{QStringLiteral("筒规格:幅宽(米):"), QStringLiteral("长(米)"), QStringLiteral("公斤/筒"),
                                QStringLiteral("=平米重(公斤)")};

    bool open() const { return windowHeight == kOpenHeight; }
};

// The price converters below the editor's grid: a paper price in one unit (per sheet,
// per tonne, per square metre) gives the other two for a size and grammage, and a roll
// of film or foil gives its weight or price per square metre. Works on the name of the
// table the grid shows; nothing here touches the database.
class PriceConverters {
  public:
    enum PriceKind { PerSheet = 0, PerTonne = 1, PerSquareMetre = 2 };

    ConverterControls& controls() { return m_controls; }
    const ConverterControls& controls() const { return m_controls; }

    // Opens or closes the panel, on the tab of the table shown.
    void Cmdflexible_Click(const QString& currentTable);
    // A table was shown: an open panel follows it to its tab.
    void followTable(const QString& currentTable);

    void ComEdit_Click(int index);
    void Text1_Change(int index, const QString& text);
    // The user chose a price kind: runs Option1_Click when it was not the chosen one.
    void selectOption(int index);
    void Option1_Click(int index);
    void TxtJE_Change(int index, const QString& text);
    void TxtInputM_Change(int index, const QString& text, const QString& currentTable);
    void SetConverterLabels(const QString& table);

    // The sizes of the paper converter's list, in order.
    static QStringList converterSizes();

  private:
    void FillSizes();
    void showTabOf(const QString& table);
    void RefreshPaperConverter();
    void convertRoll(const QString& currentTable);

    ConverterControls m_controls;
};

} // namespace tarvex
