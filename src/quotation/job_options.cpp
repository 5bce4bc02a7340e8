/*
 * Turns clicks and typing in the quantity, colour, press, proofing and finishing controls into
 * state on the shared form, and marks the inputs changed when the job is affected. Menu choices
 * take two steps: a handler pops the menu up and raises Click on the chosen entry, whose own
 * handler then stores the caption. The finishing handlers build on each other: strChe_Click opens
 * the options, strOpt_Click sets the finish word and has the list of kinds prepared, and
 * StrComGy_Click refines that word. Handlers of typed text return early while the form loads, so
 * filling the boxes then does not count as a change.
 */
#include "job_options.h"

#include "context/program_context.h"
#include "engine/fixed_lists.h"
#include "engine/input_checks.h"
#include "engine/job_record.h"
#include "platform/prompt_service.h"
#include "pricing/display_names.h"
#include "quotation_controller.h"

namespace tarvex {

namespace {

// A kind of the list, or one being typed: the list's click answers it, not the typing check.
bool kindOnItsWay(const FormControl& kinds)
{
    const QString text = kinds.text();
    // An empty text is the start of any string, so without this line a cleared box would pass as a
    // kind.
    if (text.isEmpty()) return false;
    // With 局部 in the list, a typed 局 counts as on its way, while 12 goes to the numeric check
    // unless some kind starts with it.
    for (const QString& kind : kinds.items())
        if (kind.startsWith(text)) return true;
    return false;
}

} // namespace

JobOptions::JobOptions(QuotationController& window) : m_window(window) {}

void JobOptions::strTxtYS_Change(int index)
{
    TarvexForm& f = m_window.form();
    if (f.FormLoading) return;
    if (index == int(JobRow::SpotColours) && !f.BookMode) {
        // The spot colours' share of the sheet comes with their count.
        f.LabZs[Coverage::Product].setCaption(QString());
        // Both shares are emptied before the menu opens, so closing it without a choice leaves no
        // share belonging to an earlier count.
        f.LabZs[Coverage::InnerPages].setCaption(QString());
        PopupMenu menu{&f.mzColorMj, {}, std::nullopt};
        for (int i = 0; i < f.menuMj.size(); ++i)
            menu.items.push_back(&f.menuMj.at(i));
        // A menu closed without a choice gives null. Otherwise the raised Click is what
        // menuMj_Click answers by writing the caption into the product's share.
        if (FormControl* chosen = m_window.popups().popUp(menu)) m_window.raise(*chosen, UserEvent::Click);
    }
    // A product has each of these boxes checked, a book its front and spot colour boxes alone.
    // When the check returns true the handler stops, and nothing is marked or read again.
    const bool checked = !f.BookMode || index == int(JobRow::FrontColours) || index == int(JobRow::SpotColours);
    if (checked && inputChecks::CheckNumericText(f.strTxtYS.at(index), m_window.context().prompts())) return;
    m_window.shell().MarkChanged();
    // The plate lines follow each accepted change for a product only; a book stops once it is
    // marked.
    if (f.BookMode) return;
    productCost::ReadJob(f, m_window.context().engine, f.SheetCounts, f.SizeModeText);
    m_window.results().ShowPlateParams(false);
}

void JobOptions::menuMj_Click(int index)
{
    TarvexForm& f = m_window.form();
    f.LabZs[Coverage::Product].setCaption(f.menuMj.at(index).caption());
}

// Reached through the Click that StrComYJ_Click raises. The text kept here is later passed to
// ReadBookJob when a material record is picked.
void JobOptions::menuDYSb_Click(int index)
{
    TarvexForm& f = m_window.form();
    f.BookProofText = f.menuDYSb.at(index).caption();
}

// For a book, the prepress and proofing lists can lead to a further question or menu; for a
// product, the press size fills the sheet's division box. Whichever list was clicked, the inputs
// end up marked changed.
void JobOptions::StrComYJ_Click(int index)
{
    TarvexForm& f = m_window.form();
    if (f.FormLoading) return;
    if (f.BookMode) {
        FormControl& list = f.StrComYJ.at(index);
        if (index == int(JobCombo::Prepress) && list.text() == QStringLiteral("文字稿排版")) {
            f.InnerOnlyTypesetting = m_window.context().prompts().askYesNo(
                {.title = kNoticeTitle, .text = QStringLiteral("仅内页文字稿排版吗?    ")});
        } else if (index == int(JobCombo::Proofing)) {
            const QString proof = list.text();
            if (proof == QStringLiteral("数码打样") || proof == QStringLiteral("喷墨打样")) {
                // The book's proofing kinds pop up at the right edge of the list.
                const QPoint at = f.windowPlace(list);
                PopupMenu menu{&f.menuBookDY, {}, QPoint(at.x() + list.width(), at.y())};
                for (int i = 0; i < f.menuDYSb.size(); ++i)
                    menu.items.push_back(&f.menuDYSb.at(i));
                if (FormControl* chosen = m_window.popups().popUp(menu)) m_window.raise(*chosen, UserEvent::Click);
            } else if (proof != QStringLiteral("不计")) {
                m_window.context().prompts().show(
                    {.title = kNoticeTitle,
                     .text = QStringLiteral("书版不支持 ") + proof + QStringLiteral(" 建议数码打样    "),
                     .icon = PromptIcon::Exclamation});
                // Moves the choice to the third entry from the end: with 6 entries, 6 - 3 = 3, the
                // fourth one. The list must hold at least three entries for this to point at one.
                list.setListIndex(list.listCount() - 3);
            }
        }
    } else if (index == int(JobCombo::PressSize)) {
        // The 开 box follows the press size, "0" for a press it does not know.
        const QString division = displayNames::PressSizeMap(f.StrComYJ.at(index).text(), false);
        f.strTxtYSpS[SheetRow::Division].setText(division.isEmpty() ? QStringLiteral("0") : division);
    }
    m_window.shell().MarkChanged();
}

void JobOptions::CheCTP_Click()
{
    m_window.shell().MarkChanged();
}

// Die cutting only marks the inputs. The other switch opens or closes the finish options: ticking
// it marks nothing yet, because no finish is chosen until strOpt_Click runs, and unticking it
// wipes the options, the kinds and the finish word.
void JobOptions::strChe_Click(int index)
{
    TarvexForm& f = m_window.form();
    if (index == int(FinishSwitch::DieCutting)) {
        m_window.shell().MarkChanged();
        return;
    }
    if (f.strChe.at(index).isTicked()) {
        for (int i = 0; i < f.strOpt.size(); ++i)
            f.strOpt.at(i).setEnabled(true);
        return;
    }
    // A finish the shown result priced is gone from the job: the result no longer stands.
    const bool pricedFinish =
        !f.InputsChanged && f.SSTab1Tab[QuoteTab::Materials].isEnabled() && !f.SurfaceFinishText.isEmpty();
    // The test for a priced finish has to stand above this loop, since the steps from here on
    // clear the finish word it reads.
    for (int i = 0; i < f.strOpt.size(); ++i) {
        f.strOpt.at(i).setEnabled(false);
        f.strOpt.at(i).setValue(0);
    }
    {
        // Emptying the kinds' box is no area typed.
        QuietFill quietly(f);
        jobLists::InitVarnish(f, 10);
    }
    f.SurfaceFinishText.clear();
    if (pricedFinish) m_window.shell().MarkChanged();
}

// The index picks one of four words, so it must be 0 to 3, and the words must stay in the order of
// the option buttons. Index 0 gives 压纹 and index 3 gives 磨光.
void JobOptions::strOpt_Click(int index)
{
    TarvexForm& f = m_window.form();
    jobLists::InitVarnish(f, static_cast<qint16>(index));
    static const char* const kinds[] = {"压纹", "浮雕", "上油", "磨光"};
    f.SurfaceFinishText = QString::fromUtf8(kinds[index]);
    m_window.shell().MarkChanged();
}

void JobOptions::StrComGy_Click()
{
    TarvexForm& f = m_window.form();
    FormControl& kinds = f.StrComGy;
    FormControl& hint = f.La;
    // The text is copied first because the box may be emptied below, while the varnish branch
    // still needs the kind that was clicked.
    const QString kind = kinds.text();
    if (kind != QStringLiteral("局部")) {
        hint.setCaption(QString());
        hint.setVisible(false);
    } else {
        kinds.setText(QString());
        hint.setCaption(QStringLiteral("请输入单个成品要") + f.SurfaceFinishText +
                        QStringLiteral("的局部面积(平方厘米),以计算制版费用"));
        // The share says how much of the hint lies left of the list's right edge. With the list at
        // 100, 80 wide, and a hint 200 wide, 0.7 puts its left at 180 - 140 = 40, and 0.8 at 180 -
        // 160 = 20.
        const double share = f.strOpt[SurfaceFinish::Relief].isTicked() ? 0.8 : 0.7;
        hint.setLeft(kinds.left() + kinds.width() - static_cast<int>(share * hint.width()));
        hint.setVisible(true);
    }
    // For varnish the chosen kind replaces the general finish word: 光油 becomes 上光油, while 局部UV is
    // kept as it is. This has to follow the branch above, which hides the hint for 局部UV before it
    // is shown again here with its own wording.
    if (f.strOpt[SurfaceFinish::Varnish].isTicked()) {
        const bool plain =
            kind == QStringLiteral("UV油") || kind == QStringLiteral("吸塑油") || kind == QStringLiteral("光油");
        f.SurfaceFinishText = plain ? u'上' + kind : kind;
        if (kind == QStringLiteral("局部UV")) {
            kinds.setText(QString());
            hint.setCaption(QStringLiteral("请输入单个成品要 ") + kind + QStringLiteral(" 的面积(平方厘米)"));
            hint.setLeft(kinds.left() + kinds.width() - hint.width());
            hint.setVisible(true);
        }
    }
    m_window.shell().MarkChanged();
}

void JobOptions::StrComGy_Change()
{
    TarvexForm& f = m_window.form();
    if (f.FormLoading) return;
    // Any text other than a kind is a partial area, typed as a figure as the check at Done reads it.
    if (!kindOnItsWay(f.StrComGy) && inputChecks::CheckNumericText(f.StrComGy, m_window.context().prompts())) return;
    m_window.shell().MarkChanged();
}

void JobOptions::strTxtYT_Change()
{
    TarvexForm& f = m_window.form();
    if (f.FormLoading) return;
    if (inputChecks::CheckNumericText(f.strTxtYT, m_window.context().prompts())) return;
    m_window.shell().MarkChanged();
}

// Ticking shows the area box unless the option says the embossing forme is included; then the
// caption and the box are left as they are. Unticking restores the caption and hides the box in
// either case.
void JobOptions::strCheYT_Click()
{
    TarvexForm& f = m_window.form();
    const bool ticked = f.strCheYT.isTicked();
    const bool withArea = ticked && m_window.context().options[Opt::EmbossingFormeIncluded] != QStringLiteral("yes");
    if (withArea || !ticked) {
        f.strCheYT.setCaption(withArea ? QStringLiteral("压凸面积") : QStringLiteral("局部压凸"));
        f.strTxtYT.setVisible(withArea);
        f.Label75[AreaUnit::Embossing].setVisible(withArea);
    }
    m_window.shell().MarkChanged();
}

} // namespace tarvex
