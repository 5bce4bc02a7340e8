#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace tarvex {

class PriceTableEditor;
class ProgramContext;

// The controls of the die-cut panel FraGDTp as the logic keeps them; the window draws them.
struct DieCutControls {
    // What the two combos show until a class and a print size are chosen.
    static inline const QString kNoClass = QStringLiteral("包装类");
    static inline const QString kNoSize = QStringLiteral("印刷开幅");
    // The three stored boxes as the panel labels them: a text their cells refuse is told by
    // these names, the grid and its column captions being hidden behind the panel.
    static inline const QStringList kStoredBoxNames{QStringLiteral("收费基数"), QStringLiteral("每拼递增"),
                                                    QStringLiteral("难度系数")};

    // The class and the print size: the items and the text shown (typed or picked).
    std::array<QStringList, 2> ComGDItems;
    std::array<QString, 2> ComGD{kNoClass, kNoSize};
    // Start fee, increment per up, difficulty factor, ups to try.
    std::array<QString, 4> TxtGd{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1")};
    QString LabGd5 = QStringLiteral("元"); // the worked fee
    bool CmdGDSaveEnabled = false;
};

// The die-cutting forme prices of G_BCGd_QZ, one print size at a time: the grid is bound
// to the rows of the chosen size, the panel shows the chosen class's three parameters,
// works the fee out for a number of ups and stores the parameters through the editor's save.
class DieCutPanel {
  public:
    DieCutPanel(PriceTableEditor& editor, ProgramContext& context);

    DieCutControls& controls() { return m_controls; }
    // The grid holds a row of the bound size, so the parameters can be stored.
    bool hasRow() const { return m_hasRow; }

    // Fills the two lists, showing "普通包装" and "大对开".
    void open();
    // A pick (or Enter) in either combo: the text shown in it is the choice.
    void ComGD_Click(int index, const QString& text);
    void ComGD_Click(int index);
    void TxtGd_Change(int index, const QString& text);
    void CmdGDSave_Click();

  private:
    // Shows the message when the combo still holds its placeholder.
    bool refused(bool placeholder, const QString& message);
    void bind(const QString& size);
    void showFee();

    PriceTableEditor& m_editor;
    ProgramContext& m_context;
    DieCutControls m_controls;
    QString m_boundSize;
    bool m_hasRow = false;
};

} // namespace tarvex
