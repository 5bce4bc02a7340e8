/*
 * Turns the number in a combo into menu items, one for each trim size, and copies a chosen item
 * into the size labels. Timer1_Timer drives this: it rebuilds the items and then clicks item 0
 * itself. The captions are the only store of the sizes, since menuKF_Click parses back the text
 * that RebuildSizeMenu wrote, so a caption has to keep the form "series: width * height".
 */
#include "book_size_menu.h"

#include "engine/book_geometry.h"
#include "platform/errors.h"
#include "platform/numeric.h"
#include "platform/twips.h"

namespace tarvex {

namespace {

// A size label's text written again in its shortest decimal: " 196 " and "196.0" show "196".
QString shortestDecimal(const QString& text)
{
    return num::plainText(num::strictNumber(text));
}

} // namespace

StandardSizeMenu::StandardSizeMenu(ControlForm& form, FormControl& combo, ControlArray& sizeLabels,
                                   FormControl& seriesLabel)
    : BookKF(form, ControlKind::MenuItem, QStringLiteral("BookKF")),
      menuKF(form, ControlKind::MenuItem, QStringLiteral("menuKF"), 1), m_combo(combo), m_sizeLabels(sizeLabels),
      m_seriesLabel(seriesLabel)
{
    BookKF.setCaption(QStringLiteral("书版开幅"));
    BookKF.setVisible(false);
    menuKF.at(0).setCaption(QStringLiteral("正度: 196 * 273"));
}

StandardSizeMenu::Popup StandardSizeMenu::Timer1_Timer(QPoint windowTwips)
{
    // Cleared before the combo text is read, so a text that throws still leaves the timer off.
    m_timerOn = false;
    RebuildSizeMenu(num::strictInt16(m_combo.text()));
    menuKF_Click(0);
    return {pointerPixel(windowTwips, m_combo), QPoint(m_combo.left() + m_combo.width(), m_combo.top())};
}

void StandardSizeMenu::RebuildSizeMenu(qint16 kai)
{
    // Runs from the top down so that unloading an item does not disturb the indexes still to be
    // visited.
    for (int i = menuKF.size() - 1; i >= 1; --i) {
        menuKF.at(i).setCaption(QString());
        menuKF.unload(i);
    }
    const QStringList sizes = bookGeometry::ListTrimSizes(kai);
    // Item 0 keeps its earlier caption here, so the tick that called this applies that size once
    // more.
    if (sizes.isEmpty()) return;
    menuKF.at(0).setCaption(sizes.first());
    menuKF.at(0).setVisible(true);
    for (int i = 1; i < sizes.size(); ++i) {
        FormControl& item = menuKF.load(i);
        item.setCaption(sizes.at(i));
        item.setVisible(true);
    }
}

void StandardSizeMenu::menuKF_Click(int index)
{
    const QString caption = menuKF.at(index).caption();
    const qsizetype colon = caption.indexOf(QLatin1Char(':'));
    // "大度: 222 * 298" leaves "222 * 298". Without a colon the size is empty, no star is found, and
    // the caption is refused below.
    const QString size = colon < 0 ? QString() : caption.mid(colon + 1).trimmed();
    const qsizetype star = size.indexOf(QLatin1Char('*'));
    if (star < 0) throw OperationError::conversion(caption);
    // Both numbers are read before any label changes, so a damaged caption changes nothing.
    const QString width = shortestDecimal(size.left(star));
    const QString height = shortestDecimal(size.mid(star + 1));
    m_seriesLabel.setCaption(caption.left(2));
    m_sizeLabels.at(0).setCaption(width);
    m_sizeLabels.at(1).setCaption(height);
}

void StandardSizeMenu::swapSizes()
{
    // Both captions are read before either is written, otherwise the second label would get back
    // its own value.
    const QString width = shortestDecimal(m_sizeLabels.at(0).caption());
    const QString height = shortestDecimal(m_sizeLabels.at(1).caption());
    m_sizeLabels.at(0).setCaption(height);
    m_sizeLabels.at(1).setCaption(width);
}

QPoint StandardSizeMenu::pointerPixel(QPoint windowTwips, const FormControl& combo)
{
    const double x = windowTwips.x() + combo.left() + combo.width() + 130;
    const double y = windowTwips.y() + combo.top() + 500;
    return {num::toInt32(x / kTwipsPerPixel), num::toInt32(y / kTwipsPerPixel)};
}

} // namespace tarvex
