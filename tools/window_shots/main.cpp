// Opens the quotation window on a copy of the program folder with a pricing library set
// up and saves its picture: the input tab of a single product, the paper records of a kind
// open under its list, a custom sheet waiting for its size, the reference prices of a
// finishing row, the input tab laid out for a book, and the profit tab.
//
//   window_shots <folder for the pictures>

#include "installed_copy.h"
#include "platform/install_settings.h"
#include "quotation/frm_tarvex.h"
#include "quotation/quotation_window.h"
#include "startup/machine_services.h"
#include "startup/program_context.h"
#include "startup/startup_config.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

using namespace tarvex;

namespace {

bool save(QWidget& window, const QString& file)
{
    QApplication::processEvents();
    if (window.grab().save(file)) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_shots <folder for the pictures>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QTemporaryDir home;
    if (!home.isValid() || !installed::prepareInstallation(home, "9")) {
        std::fprintf(stderr, "cannot lay out a program folder from %s\n", qPrintable(installed::kProgramFolder));
        return 1;
    }
    qputenv("TARVEX_HOME", home.path().toUtf8());

    MachineServices machine;
    ProgramContext context(machine.services(), InstallSettings::load());
    context.quit = [] {};
    LoadConfig(context);
    FrmTarvex window(context);
    window.show();
    bool ok = save(window, out + QStringLiteral("/main_window_packaging.png"));

    // A paper kind chosen: its records open under the list.
    QuotationWindow& logic = window.logic();
    TarvexForm& f = logic.form();
    f.StrComCL[Material::Paper].setText(QStringLiteral("高光泽"));
    ok = save(window, out + QStringLiteral("/main_window_record_grid.png")) && ok;

    // A record picked on a sheet of its own size, and the film's records open.
    f.labSelKF.setCaption(QStringLiteral("自定"));
    logic.jobInputs().LayoutSheetRow(QStringLiteral("自定"));
    f.strTxtYSpS[SheetRow::CustomWidth].setText(QStringLiteral("600"));
    f.strTxtYSpS[SheetRow::CustomHeight].setText(QStringLiteral("450"));
    f.StrComCL[Material::Paper].setText(QStringLiteral("无"));
    f.StrComCL[Material::Paper].setText(QStringLiteral("高光泽"));
    f.VewFixGrid.setValue(2);
    logic.raise(f.VewFixGrid, UserEvent::Click);
    f.StrComCL[Material::Film].setText(QStringLiteral("光膜"));
    ok = save(window, out + QStringLiteral("/main_window_custom_sheet.png")) && ok;

    // The reference prices of a finishing row, under its select button.
    f.SSTab1Tab[QuoteTab::Finishing].setEnabled(true);
    f.SSTab1.setValue(int(QuoteTab::Finishing));
    QuoteForm rows;
    FormControl item(rows, ControlKind::CheckBox, QStringLiteral("CheGJ"), 0);
    FormControl button(rows, ControlKind::CommandButton, QStringLiteral("CmdGJSel"), 0);
    item.setCaption(QStringLiteral("上光油"));
    const QPoint tab = f.windowPlace(f.SSTab1);
    button.setLeft(tab.x() + 10260);
    button.setTop(tab.y() + 840);
    button.setWidth(300);
    button.setHeight(285);
    logic.jobInputs().ShowReferencePrices(QuoteTab::Finishing, item, button, QString());
    ok = save(window, out + QStringLiteral("/main_window_reference_prices.png")) && ok;
    f.GridAll.setVisible(false);
    f.SSTab1.setValue(int(QuoteTab::Input));
    f.SSTab1Tab[QuoteTab::Finishing].setEnabled(false);

    // The book layout as the book calculation leaves it, with the cover imposed apart.
    f.StrComCL[Material::Paper].setText(QStringLiteral("无"));
    f.labSelKF.setCaption(QStringLiteral("正度"));
    logic.jobInputs().LayoutSheetRow(QStringLiteral("正度"));
    f.BookMode = true;
    f.BookImpositionText = QStringLiteral("单拼");
    logic.layout().SetInputPanelMode();
    logic.layout().SetInputStage(3);
    logic.layout().SetInputStage(4);
    f.pBookTp[BookPanel::Inner].setVisible(true);
    f.FraFmYJ[PressFrame::Cover].setVisible(true);
    f.FraFmYJ[PressFrame::Product].setCaption(QStringLiteral("内芯"));
    f.FraFmYJ[PressFrame::Product].setBorder(true);
    f.OptPF.setCaption(QStringLiteral("封面单独拼"));
    f.Label6.setCaption(QStringLiteral("封面页码"));
    ok = save(window, out + QStringLiteral("/main_window_book.png")) && ok;

    f.SSTab1Tab[QuoteTab::Profit].setEnabled(true);
    f.SSTab1.setValue(int(QuoteTab::Profit));
    ok = save(window, out + QStringLiteral("/main_window_profit_tab.png")) && ok;
    return ok ? 0 : 1;
}
