/*
 * Shows the die-cut fee calculation and passes the user's input to the logic's DieCutPanel. A
 * picked entry, an edited parameter or the save button runs a handler through m_act, after which
 * showControls copies the DieCutControls back. Text typed into a combo box is only stored in those
 * controls, without a handler or a redraw. Because that storing also reacts to changes made by
 * code, showControls has to silence the combo boxes while it fills them.
 */
#include "die_cut_frame.h"

#include "platform/widgets/widget_building.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvex {

DieCutFrame::DieCutFrame(PriceTableEditor& logic, Act act, QWidget* parent)
    : QFrame(parent), m_logic(logic), m_act(std::move(act))
{
    setObjectName(QStringLiteral("FraGDTp"));
    setFrameShape(QFrame::StyledPanel);
    DieCutPanel& panel = m_logic.dieCut();

    for (int i = 0; i < 2; ++i) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("ComGD_%1").arg(i));
        combo->setEditable(true);
        // A typed text is a choice of its own, never added to the list.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setGeometry(16 + 130 * i, 16, 120, 28);
        // This signal comes with each change of the edit text, typed or set by code, and writes to
        // the same ComGD field that showControls reads.
        connect(combo, &QComboBox::editTextChanged, this,
                [&panel, i](const QString& text) { panel.controls().ComGD[i] = text; });
        connect(combo, &QComboBox::activated, this, [this, &panel, combo, i] {
            // The handler gets the text rather than the index.
            const QString text = combo->currentText();
            m_act([&panel, i, text] { panel.ComGD_Click(i, text); });
        });
        m_comGD[i] = combo;
    }

    auto* fraGd = new QFrame(this);
    fraGd->setObjectName(QStringLiteral("FraGd"));
    fraGd->setFrameShape(QFrame::StyledPanel);
    fraGd->setGeometry(10, 58, 670, 48);
    struct Caption {
        const char* name;
        const char* text;
    };
    const Caption captions[4] = {
        {"Label3_0", "收费基数"}, {"Label3_9", "元  每拼递增"}, {"Label3_1", "元  难度系数"}, {"Label3_2", "%  拼数"}};
    // The row is laid out from the caption widths: a first caption 50 wide puts its box at 8 + 50
    // + 4 = 62 and the next caption at 62 + 56 + 10 = 128.
    int left = 8;
    for (int i = 0; i < 4; ++i) {
        QLabel* label =
            makeLabel(fraGd, captions[i].name, QString::fromUtf8(captions[i].text), QRect(left, 13, 10, 22));
        label->resize(label->sizeHint().width(), 22);
        left += label->width() + 4;
        auto* box = new QLineEdit(fraGd);
        box->setObjectName(QStringLiteral("TxtGd_%1").arg(i));
        box->setGeometry(left, 10, 56, 28);
        // The parameters to adjust are yellow; the ups only try them.
        if (i < 3) box->setStyleSheet(QStringLiteral("QLineEdit { background: #ffff80; }"));
        // textEdited is not emitted by setText, so the redraw after the act does not call the
        // handler again.
        connect(box, &QLineEdit::textEdited, this,
                [this, &panel, i](const QString& text) { m_act([&panel, i, text] { panel.TxtGd_Change(i, text); }); });
        m_txtGd[i] = box;
        left += box->width() + 10;
    }
    // After the loop, left is already past the last box and its gap, so the equals sign and the
    // fee continue the row.
    QLabel* equals = makeLabel(fraGd, "Label3_4", QStringLiteral("="), QRect(left, 13, 12, 22));
    m_labGd5 = makeLabel(fraGd, "LabGd_5", QString(), QRect(equals->x() + 16, 13, 100, 22));
    m_labGd5->setStyleSheet(QStringLiteral("QLabel { color: #c00000; font-weight: bold; }"));

    m_cmdGDSave = makeButton(this, "CmdGDSave", QStringLiteral("确定修改"), QRect(560, 16, 110, 28));
    connect(m_cmdGDSave, &QPushButton::clicked, this, [this, &panel] { m_act([&panel] { panel.CmdGDSave_Click(); }); });

    QLabel* note =
        makeLabel(this, "Label4",
                  QStringLiteral("本公式按刀模厂的报价习惯计算钢刀版的费用。黄色框内的数值可按当地的行情调整,"
                                 "调整后可输入拼数试算,满意后按[确定修改]保存。计算结果仅为估算,供报价参考。"),
                  QRect(16, 120, 656, 60));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void DieCutFrame::showControls()
{
    const DieCutControls& c = m_logic.dieCut().controls();
    for (int i = 0; i < 2; ++i) {
        QComboBox* combo = m_comGD[i];
        QStringList shown;
        for (int item = 0; item < combo->count(); ++item)
            shown << combo->itemText(item);
        // Without the blocker, clear() would empty the edit text, the editTextChanged handler
        // would write that into c.ComGD[i], and the text to be restored below would be lost. It
        // holds until the end of this pass.
        const QSignalBlocker blocker(combo);
        if (shown != c.ComGDItems[i]) {
            combo->clear();
            combo->addItems(c.ComGDItems[i]);
        }
        // An entry of the list becomes the current item first; setEditText then shows the text as
        // it stands, which also covers a typed text that findText does not find.
        if (combo->currentText() != c.ComGD[i]) {
            const int item = combo->findText(c.ComGD[i]);
            if (item >= 0) combo->setCurrentIndex(item);
            combo->setEditText(c.ComGD[i]);
        }
    }
    // Equal texts are left alone, since setText would move the cursor of the box being typed in.
    for (int i = 0; i < 4; ++i)
        if (m_txtGd[i]->text() != c.TxtGd[i]) m_txtGd[i]->setText(c.TxtGd[i]);
    m_labGd5->setText(c.LabGd5);
    m_cmdGDSave->setEnabled(c.CmdGDSaveEnabled);
}

} // namespace tarvex
