/*
 * Shows a fixed-size prompt with two text boxes filled from the shared PrintingState. Confirming
 * passes the texts through confirmCustomer and then accepts; closing in any way ends in done,
 * which writes the raw texts back to the state for the next prompt.
 */
#include "frm_kh_info.h"

#include "components/quote_printing/report/quote_list_printing.h"
#include "components/widget_twips.h"
#include "platform/prompt_service.h"
#include "platform/widgets/window_keys.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvex::quotePrinting {

FrmKhInfo::FrmKhInfo(quoteReport::PrintingState& state, PromptService& prompts, QWidget* parent)
    : QDialog(parent), m_state(state), m_prompts(prompts)
{
    setObjectName(QStringLiteral("frmKhInfo"));
    setWindowTitle(QStringLiteral("请输入客户信息"));
    setFixedSize(twipsToPixels(4470), twipsToPixels(2160));

    auto* customerLabel = new QLabel(QStringLiteral("客户名"), this);
    placeTwips(customerLabel, 300, 330, 780, 300);
    // The dialog is the parent of its labels, boxes and button, so Qt deletes them with it.
    TxtKhName = new QLineEdit(m_state.customerBox, this);
    TxtKhName->setObjectName(QStringLiteral("TxtKhName"));
    placeTwips(TxtKhName, 1140, 270, 2970, 360);

    auto* productLabel = new QLabel(QStringLiteral("产品名"), this);
    placeTwips(productLabel, 300, 840, 780, 300);
    txtCpName = new QLineEdit(m_state.productBox, this);
    txtCpName->setObjectName(QStringLiteral("txtCpName"));
    placeTwips(txtCpName, 1140, 780, 2970, 360);

    CmdOK = new QPushButton(QStringLiteral("确  定"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    placeTwips(CmdOK, 1620, 1380, 1215, 450);
    connect(CmdOK, &QPushButton::clicked, this, &FrmKhInfo::CmdOK_Click);
    // Enter in either box takes the names, as "确  定" does.
    setDefaultButton(*this, CmdOK);
    setReadingTabOrder(*this);
}

void FrmKhInfo::CmdOK_Click()
{
    // The dialog closes only when the call answers true; otherwise it stays open with the typed
    // texts.
    if (runShowingErrors(m_prompts, [this] { m_state.confirmCustomer(TxtKhName->text(), txtCpName->text()); }))
        accept();
}

// Also runs after a successful CmdOK_Click, since accept ends here. An emptied customer box is
// stored empty, although the report's customer has become "未命名".
void FrmKhInfo::done(int result)
{
    // However the prompt closes, it opens next time with these texts.
    m_state.customerBox = TxtKhName->text();
    m_state.productBox = txtCpName->text();
    QDialog::done(result);
}

} // namespace tarvex::quotePrinting
