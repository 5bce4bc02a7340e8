#include "cost_panel.h"

#include "context/program_context.h"
#include "cost_panels.h"
#include "engine/input_checks.h"
#include "platform/errors.h"
#include "platform/numeric.h"
#include "quotation_controller.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace tarvex {

namespace {

// Rows are placed as if they stood 300 twips apart; long printing lists are centred in the
// panel's area. A list that does not fit that area starts where a centred list of 13 rows
// does and scrolls.
constexpr int kRowPitch = 300;
constexpr int kRowArea = 5840;
constexpr int kLongList = 3810;
constexpr int kOverlongListTop = 970;
constexpr int kTitleGap = 70;
constexpr int kSumBelowRows = 60;

} // namespace

QString recordField(const QString& text)
{
    QString field = text;
    return field.replace(u'@', u'＠');
}

namespace {

float asSingle(std::optional<double> number)
{
    const double value = number.value_or(0.0);
    return std::abs(value) <= FLT_MAX ? static_cast<float>(value) : 0.0f;
}

} // namespace

double boxNumber(const FormControl& box)
{
    return num::writtenFigure(box.text()).value_or(0.0);
}

double amountNumber(const FormControl& box)
{
    return std::max(boxNumber(box), 0.0);
}

float boxSingle(const FormControl& box)
{
    return asSingle(num::writtenFigure(box.text()));
}

QString amountText(double amount)
{
    return num::formatPattern(amount, u"#,##0.00");
}

CostPanel::CostPanel(CostPanels& owner, TarvexForm& form, PanelSpec spec, PanelRows rows)
    : m_owner(owner), m_form(form), m_spec(std::move(spec)), m_rows(rows),
      m_sumTop(form.LabStyleSum[m_spec.category].top())
{
}

bool CostPanel::rowComplete(int index) const
{
    for (const ControlArray* array : {&m_rows.Che, m_rows.E, &m_rows.A, &m_rows.B, &m_rows.C, &m_rows.D, &m_rows.Sel})
        if (array != nullptr && index >= array->size()) return false;
    return index >= 0;
}

bool CostPanel::isFreeRow(int index) const
{
    return m_spec.freeRow && m_rows.Che.at(index).caption() == kFreeRowItem;
}

QString CostPanel::itemOf(int index) const
{
    return m_rows.E != nullptr ? m_rows.E->at(index).text() : m_rows.Che.at(index).caption();
}

bool CostPanel::isCharged(int index) const
{
    const FormControl& check = m_rows.Che.at(index);
    return check.isTicked() && check.isEnabled();
}

QString CostPanel::recordOf(int index) const
{
    return QStringList{m_spec.quoteCategory,
                       recordField(itemOf(index)),
                       recordField(m_rows.A.at(index).text()),
                       recordField(m_rows.B.at(index).text()),
                       recordField(m_rows.C.at(index).text()),
                       recordField(m_rows.D.at(index).text()),
                       QString::number(index)}
        .join(u'@');
}

QString CostPanel::keyOf(int index) const
{
    return m_spec.quoteCategory + u'@' + recordField(itemOf(index)) + u'@' + QString::number(index);
}

QString CostPanel::pricedRecord(int index, const costRows::AmountResult& r) const
{
    return QStringList{m_spec.quoteCategory,  recordField(itemOf(index)), num::plainText(r.quantity),
                       recordField(r.unit),   r.unitPrice.plainText(),    recordField(m_rows.D.at(index).text()),
                       QString::number(index)}
        .join(u'@');
}

double CostPanel::amountsTotal() const
{
    double total = 0.0;
    for (int i = 0; i < m_rows.D.size(); ++i) {
        const double amount = amountNumber(m_rows.D.at(i));
        total += m_spec.singleSum ? static_cast<double>(static_cast<float>(amount)) : amount;
    }
    return total;
}

double CostPanel::amountOfItem(const QString& item) const
{
    double total = 0.0;
    for (int i = 0; i < m_rows.D.size() && i < m_rows.Che.size(); ++i)
        if (m_rows.Che.at(i).caption() == item) total += amountNumber(m_rows.D.at(i));
    return total;
}

void CostPanel::showSum(const QString& sumText)
{
    m_form.LabStyleSum[m_spec.category].setCaption(m_spec.sumCaption + sumText + QStringLiteral("元"));
}

// --- The fill ----------------------------------------------------------------------------------

void CostPanel::fillRows(const QStringList& names, bool bookMode, const Pricer& price)
{
    const CostPanels::Filling filling(m_owner);
    for (QHash<int, QString>* taken : {&m_takenQuantities, &m_takenPrices, &m_takenAmounts})
        taken->clear();
    m_form.SSTab1.setValue(int(m_spec.tab));
    for (int i = rowCount() - 1; i >= 1; --i)
        for (ControlArray* array : {&m_rows.Che, m_rows.E, &m_rows.A, &m_rows.B, &m_rows.C, &m_rows.D, &m_rows.Sel})
            if (array != nullptr) array->unload(i);
    // The reference-price button too: the rows loaded next copy it, so one left disabled with
    // a switched-off row 0 would disable every button of the next calculation.
    for (ControlArray* array : {&m_rows.Che, m_rows.E, &m_rows.A, &m_rows.B, &m_rows.C, &m_rows.D, &m_rows.Sel})
        if (array != nullptr) array->at(0).setEnabled(true);
    // A free row of the last calculation left the template's amount open for typing.
    m_rows.D.at(0).setReadOnly(true);

    if (names.isEmpty()) {
        for (ControlArray* array : {&m_rows.Che, m_rows.E, &m_rows.A, &m_rows.B, &m_rows.C, &m_rows.D, &m_rows.Sel})
            if (array != nullptr) array->at(0).setVisible(false);
        m_rows.D.at(0).setText(QStringLiteral("0"));
        m_form.FraTitle[m_spec.category].setVisible(false);
        m_owner.amountsChanged(*this);
        return;
    }

    FormControl& first = m_rows.Che.at(0);
    first.setCaption(names.first());
    first.setVisible(true);
    placeFirstRow(int(names.size()), bookMode);
    costRows::AmountResult r = price(names.first());
    showPriced(0, r);
    m_form.QuoteItems.append(pricedRecord(0, r));

    for (int k = 1; k < names.size(); ++k) {
        addRow(k, names[k]);
        r = price(names[k]);
        showPriced(k, r);
        m_form.QuoteItems.append(pricedRecord(k, r));
    }
    // The template row shows the boxes its item needs, also when it was ticked already; a
    // free row shows its amount alone, whatever the item before it showed.
    if (isFreeRow(0))
        for (ControlArray* array : {m_rows.E, &m_rows.A, &m_rows.B, &m_rows.C, &m_rows.Sel})
            if (array != nullptr) array->at(0).setVisible(false);
    if (first.isTicked())
        Che_Click(0);
    else
        first.setValue(1);
}

void CostPanel::placeFirstRow(int rows, bool bookMode)
{
    FormControl& check = m_rows.Che.at(0);
    int top = m_spec.topBase - kRowPitch * rows;
    if (m_spec.centreLongLists && kRowPitch * rows > kLongList) top = (kRowArea - kRowPitch * rows) / 2;
    const int bottom = top + (check.height() - 30) * (rows - 1) + check.height();
    if (top < 0 || bottom > kRowArea) top = kOverlongListTop;

    const int width = bookMode ? m_spec.bookCheckWidth : m_spec.productCheckWidth;
    if (width > 0) check.setWidth(width);
    check.setTop(top);
    FormControl* right = &m_rows.Sel.at(0);
    right->setTop(top);
    if (m_spec.selectLeft > 0) right->setLeft(m_spec.selectLeft);
    for (ControlArray* array : {&m_rows.D, &m_rows.C, &m_rows.B, &m_rows.A, m_rows.E}) {
        if (array == nullptr) continue;
        FormControl& box = array->at(0);
        box.setTop(right->top());
        box.setLeft(right->left() - box.width() - m_spec.boxGap);
        right = &box;
    }
    check.setLeft(right->left() - check.width() - m_spec.checkGap);
}

void CostPanel::addRow(int index, const QString& name)
{
    const FormControl& above = m_rows.Che.at(index - 1);
    FormControl& check = m_rows.Che.load(index);
    check.setTop(above.top() + above.height() - 30);
    check.setValue(0);
    check.setCaption(name);
    check.setVisible(true);
    for (ControlArray* array : {m_rows.E, &m_rows.A, &m_rows.B, &m_rows.C, &m_rows.D, &m_rows.Sel})
        if (array != nullptr) array->load(index).setTop(check.top());
    check.setValue(1);
}

void CostPanel::showPriced(int index, const costRows::AmountResult& r)
{
    // A figure the row's box would refuse as typed stops the calculation with the range
    // sentence before it is written: no message about typing nobody did, and no row left
    // priced from the figure its box held before.
    if (!inputChecks::RowBoxTakes(static_cast<double>(r.quantity)) || !inputChecks::RowBoxTakes(r.unitPrice.toDouble()))
        throw OperationError::overflow();
    m_rows.A.at(index).setText(num::plainText(r.quantity));
    m_rows.B.at(index).setText(r.unit);
    m_rows.C.at(index).setText(r.unitPrice.formatGrouped());
    if (m_rows.E != nullptr) m_rows.E->at(index).setText(r.note);
}

void CostPanel::placeHeadings()
{
    if (!m_rows.Che.at(0).isVisible()) return;
    const FormControl& firstBox = m_rows.E != nullptr ? m_rows.E->at(0) : m_rows.A.at(0);
    FormControl& title = m_form.FraTitle[m_spec.category];
    title.setLeft(firstBox.left());
    title.setTop(firstBox.top() - title.height() - kTitleGap);
    title.setVisible(true);

    FormControl& sum = m_form.LabStyleSum[m_spec.category];
    sum.setLeft(m_rows.Sel.at(0).left() - sum.width());
    // Below the last row when a long list reaches the sum's place.
    const FormControl& last = m_rows.Che.at(rowCount() - 1);
    sum.setTop(std::max(m_sumTop, last.top() + last.height() + kSumBelowRows));
}

void CostPanel::zeroUnitPrices()
{
    for (int i = 0; i < m_rows.C.size(); ++i)
        m_rows.C.at(i).setText(QStringLiteral("0"));
}

// --- Switching rows by the rules ----------------------------------------------------------------

void CostPanel::enableRow(int index)
{
    FormControl& check = m_rows.Che.at(index);
    check.setValue(1);
    check.setEnabled(true);
    Che_Click(index);
    for (ControlArray* array : {&m_rows.A, &m_rows.B, &m_rows.C, &m_rows.D, &m_rows.Sel})
        array->at(index).setEnabled(true);
}

void CostPanel::disableRow(int index, bool withButton, bool runClick)
{
    for (ControlArray* array : {m_rows.E, &m_rows.A, &m_rows.B, &m_rows.C, &m_rows.D})
        if (array != nullptr) array->at(index).setEnabled(false);
    if (withButton) m_rows.Sel.at(index).setEnabled(false);
    m_rows.Che.at(index).setEnabled(false);
    m_rows.D.at(index).setText(QStringLiteral("0"));
    if (runClick) Che_Click(index);
}

// --- The row-editing handlers -------------------------------------------------------------------

void CostPanel::Che_Click(int index)
{
    // A check box loaded a moment ago has no boxes beside it yet.
    if (!rowComplete(index)) return;
    const FormControl& check = m_rows.Che.at(index);
    const QString name = check.caption();
    const bool free = isFreeRow(index);
    FormControl& amount = m_rows.D.at(index);
    QString mode;
    QString record;
    if (!check.isTicked()) {
        if (free) {
            amount.setVisible(false);
            amount.setReadOnly(true);
        } else {
            for (ControlArray* array : {m_rows.E, &m_rows.A, &m_rows.B, &m_rows.C, &m_rows.D, &m_rows.Sel})
                if (array != nullptr) array->at(index).setVisible(false);
        }
        amount.setText(QStringLiteral("0"));
        mode = kRemoveMode;
        record = keyOf(index);
    } else if (check.isEnabled() || !m_spec.switchedOffRows) {
        if (free) {
            amount.setVisible(true);
            amount.setReadOnly(false);
        } else {
            for (ControlArray* array : {m_rows.E, &m_rows.A, &m_rows.B, &m_rows.C, &m_rows.D, &m_rows.Sel})
                if (array != nullptr) array->at(index).setVisible(true);
            CalcRow(index);
        }
        mode = kAddMode;
        record = recordOf(index);
    } else {
        // Switched off by the pricing rules: the row keeps no record.
        if (free) return;
        mode = kRemoveMode;
        record = keyOf(index);
    }
    m_owner.totals().LogCancelledItem(name, mode);
    m_owner.UpdateQuoteItem(record, mode);
}

void CostPanel::numberChanged(FormControl& box, int index, QHash<int, QString>& taken)
{
    if (box.text().isEmpty()) {
        box.setText(QStringLiteral("0"));
        return;
    }
    // A refused entry returns the box to the figure the row's amount was worked from, so that
    // the row never shows a figure it is not charged by.
    m_owner.chargeTypedFigure(box, lastTaken(taken, index), [&] { CalcRow(index); });
}

QString& CostPanel::lastTaken(QHash<int, QString>& taken, int index)
{
    QString& last = taken[index];
    if (last.isEmpty()) last = QStringLiteral("0");
    return last;
}

bool CostPanel::refusedOnLeaving(FormControl& box, int index, QHash<int, QString>& taken)
{
    return inputChecks::LeaveTypedFigure(box, m_owner.window().context().prompts(), lastTaken(taken, index));
}

void CostPanel::txtA_Change(int index)
{
    numberChanged(m_rows.A.at(index), index, m_takenQuantities);
}

bool CostPanel::txtA_LostFocus(int index)
{
    return refusedOnLeaving(m_rows.A.at(index), index, m_takenQuantities);
}

void CostPanel::txtC_Change(int index)
{
    numberChanged(m_rows.C.at(index), index, m_takenPrices);
}

bool CostPanel::txtC_LostFocus(int index)
{
    FormControl& price = m_rows.C.at(index);
    if (refusedOnLeaving(price, index, m_takenPrices)) return true;
    if (const std::optional<double> value = num::writtenFigure(price.text())) price.setText(amountText(*value));
    return false;
}

void CostPanel::CalcRow(int index)
{
    if (!rowComplete(index)) return;
    // The quantity as the single it is, at the decimal it shows.
    const double quantity = num::shownDecimal(boxSingle(m_rows.A.at(index)));
    m_rows.D.at(index).setText(amountText(quantity * boxNumber(m_rows.C.at(index))));
}

void CostPanel::txtD_Change(int index)
{
    FormControl& amount = m_rows.D.at(index);
    const auto charge = [&] {
        m_owner.amountsChanged(*this);
        // The record of a charged row follows its amount, so that the printed line is the row.
        if (rowComplete(index) && isCharged(index)) m_owner.UpdateQuoteItem(recordOf(index), kAddMode);
    };
    if (isFreeRow(index)) {
        // A typed amount that is no clerk's figure (a sign, an exponent, a word) or that takes
        // the sums beyond what money holds is refused, and the box returns to the last amount it
        // took, which the sum and the record hold again, selected for the user to type over. A
        // figure half typed counts as 0 while it is one.
        m_owner.chargeTypedFigure(amount, lastTaken(m_takenAmounts, index), charge);
        return;
    }
    if (const std::optional<double> value = num::writtenFigure(amount.text())) {
        const QString formatted = amountText(*value);
        // Writing the formatted text runs this handler again, which does the rest.
        if (formatted != amount.text()) {
            amount.setText(formatted);
            return;
        }
    }
    charge();
}

bool CostPanel::txtD_LostFocus(int index)
{
    if (!isFreeRow(index)) return false;
    FormControl& amount = m_rows.D.at(index);
    if (refusedOnLeaving(amount, index, m_takenAmounts)) return true;
    if (const std::optional<double> value = num::writtenFigure(amount.text())) amount.setText(amountText(*value));
    return false;
}

} // namespace tarvex
