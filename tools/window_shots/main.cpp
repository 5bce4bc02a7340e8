// Opens the quotation window on a copy of the program folder with a pricing library set
// up and saves its pictures: the input tab of a single product, the paper records of a kind
// open under its list, a custom sheet waiting for its size, the input tab laid out for a
// book; then, the sample packaging job calculated, its five cost tabs, the reference prices of
// a finishing row and the profit tab, and a result tab after the editor's login was left; the
// window after a book calculation handed its book over and after an imposition came back from
// the drawing program; and the pricing-database editor: its login, its rules page (also with the
// widest rates in its boxes) and its paper table; the book window as loaded, with leftover pages after "测 算", and
// calculated.
//
//   window_shots <folder for the pictures>

#include "book_shots.h"
#include "context/program_context.h"
#include "context/widgets/machine_services.h"
#include "dismissed_popups.h"
#include "editor/widgets/frm_acc_edit.h"
#include "editor/widgets/frm_pass_word.h"
#include "platform/install_settings.h"
#include "platform/program_folder.h"
#include "quotation/imposition_run.h"
#include "quotation/quotation_controller.h"
#include "quotation/quotation_shell.h"
#include "quotation/widgets/frm_tarvex.h"
#include "sample_book.h"
#include "sample_installation.h"
#include "sample_jobs.h"
#include "startup/startup_config.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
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

// The editor's entry aids: a pick list over a size cell and the paper converter under the
// paper table, the roll converter of the foil, and the die-cut panel.
bool saveEditorAids(ProgramContext& context, const QString& out)
{
    if (!context.priceDb.isOpen())
        context.priceDb.open(context.startup.DbPath, context.installation.databasePassword());
    FrmAccEdit window(context);
    window.show();
    const auto find = [&window](const char* name) { return window.findChild<QWidget*>(QString::fromLatin1(name)); };
    const auto typeInto = [&find](const char* box, const QString& text) {
        auto* edit = static_cast<QLineEdit*>(find(box));
        edit->setText(text);
        emit edit->textEdited(text);
    };
    window.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(0);
    static_cast<QPushButton*>(find("Cmdflexible"))->click();
    auto* sizes = static_cast<QComboBox*>(find("ComEdit"));
    sizes->setCurrentIndex(1);
    emit sizes->activated(1);
    typeInto("TxtJE_0", QStringLiteral("6000"));
    auto* grid = static_cast<QTableView*>(find("DataGrid1"));
    grid->setCurrentIndex(grid->model()->index(grid->model()->rowCount() - 1, 4));
    bool ok = save(window, out + QStringLiteral("/editor_converter.png"));

    static_cast<QRadioButton*>(find("OptCL_2"))->click();
    typeInto("TxtInputM_0", QStringLiteral("0.64"));
    typeInto("TxtInputM_1", QStringLiteral("120"));
    typeInto("TxtInputM_2", QStringLiteral("96"));
    ok = save(window, out + QStringLiteral("/editor_roll_converter.png")) && ok;
    static_cast<QPushButton*>(find("Cmdflexible"))->click();

    window.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    static_cast<QRadioButton*>(find("OptBC_3"))->click();
    typeInto("TxtGd_3", QStringLiteral("4"));
    ok = save(window, out + QStringLiteral("/editor_die_cut.png")) && ok;
    window.close();
    return ok;
}

// The input tab: as the window opens, with the records of a paper kind, and with a custom
// sheet.
bool saveInputTab(ProgramContext& context, const QString& out)
{
    FrmTarvex window(context);
    window.show();
    bool ok = save(window, out + QStringLiteral("/main_window_packaging.png"));

    // A paper kind chosen: its records open under the list.
    QuotationController& logic = window.logic();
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
    return save(window, out + QStringLiteral("/main_window_custom_sheet.png")) && ok;
}

// The input tab laid out for a book as the book calculation leaves it, with the cover imposed
// apart.
bool saveBookLayout(ProgramContext& context, const QString& out)
{
    FrmTarvex window(context);
    window.show();
    QuotationController& logic = window.logic();
    TarvexForm& f = logic.form();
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
    return save(window, out + QStringLiteral("/main_window_book.png"));
}

// A book window that hands the sample book over as soon as it shows, as "完 成" would.
class HandingOverBook final : public BookWindow {
  public:
    explicit HandingOverBook(ProgramContext& context) : m_context(context) {}
    void showModal() override
    {
        QuoteForm scratch;
        samples::fillApartBook(scratch, m_context.engine.bookHandOver);
    }
    bool queryUnload() override { return true; }

  private:
    ProgramContext& m_context;
};

// The window after the book road: the sample book, its cover imposed apart, handed over, after a
// custom sheet of the product before it; the row shows the book's own sheet.
bool saveBookResult(ProgramContext& context, const QString& out)
{
    BookWindowLoader loader = context.loadBookWindow;
    context.loadBookWindow = [](ProgramContext& c) -> std::unique_ptr<BookWindow> {
        return std::make_unique<HandingOverBook>(c);
    };
    FrmTarvex window(context);
    window.show();
    TarvexForm& f = window.logic().form();
    f.labSelKF.setCaption(QStringLiteral("自定"));
    window.logic().jobInputs().LayoutSheetRow(QStringLiteral("自定"));
    f.strTxtYSpS[SheetRow::CustomWidth].setText(QStringLiteral("700"));
    f.strTxtYSpS[SheetRow::CustomHeight].setText(QStringLiteral("787"));
    f.StrComYStype.setText(QStringLiteral("书版"));
    const bool ok = save(window, out + QStringLiteral("/main_window_book_result.png"));
    context.loadBookWindow = loader;
    return ok;
}

// A preview as the imposition macro draws it: the pieces on the sheet.
bool writePreview(const QString& name, int width, int columns, int rows)
{
    QImage picture(width, width * 3 / 4, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::darkBlue, 2));
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row)
            painter.drawRect(8 + column * (width - 16) / columns, 8 + row * (picture.height() - 16) / rows,
                             (width - 16) / columns - 6, (picture.height() - 16) / rows - 6);
    painter.end();
    return picture.save(ProgramFolder::vellumkit(QStringLiteral("temp/") + name), "JPG");
}

// The window after an imposition came back: 8 up on a 大16开 sheet, the sheet boxes locked.
bool saveImposition(ProgramContext& context, const QString& out)
{
    FrmTarvex window(context);
    window.show();
    QDir().mkpath(ProgramFolder::vellumkit(QStringLiteral("temp")));
    QDir().mkpath(ProgramFolder::vellumkit(QStringLiteral("Seet")));
    QFile exchange(ProgramFolder::vellumkit(QStringLiteral("Seet/iData")));
    if (!writePreview(QStringLiteral("Sbox.jpg"), 130, 4, 2) || !writePreview(QStringLiteral("P1.jpg"), 480, 4, 2) ||
        !exchange.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        exchange.write(QStringLiteral("大16开^297*210^285*200^8^^3*2@P1.jpg\r\n").toUtf8()) < 0)
        return false;
    exchange.close();
    // The run hides the slogan before it reads the result.
    window.logic().form().Label5.setVisible(false);
    window.logic().imposition().ReadImposeResult();
    return save(window, out + QStringLiteral("/main_window_imposition.png"));
}

// The sample packaging job calculated: the cost tabs, a row's reference prices, and the profit
// tab with an item taken off.
bool saveResultTabs(ProgramContext& context, const QString& out)
{
    samples::DismissedPopups popups;
    FrmTarvex window(context, &popups);
    window.show();
    QuotationController& logic = window.logic();
    TarvexForm& f = logic.form();
    samples::fillPackagingJob(f);
    logic.shell().MarkChanged();
    logic.raise(f.LabInputOK, UserEvent::MouseDown);
    logic.raise(f.LabInputOK, UserEvent::MouseUp);
    bool ok = true;
    const struct {
        QuoteTab tab;
        const char* file;
    } panels[] = {{QuoteTab::Printing, "/main_window_printing.png"},
                  {QuoteTab::Materials, "/main_window_materials.png"},
                  {QuoteTab::Plates, "/main_window_plates.png"},
                  {QuoteTab::Prepress, "/main_window_prepress.png"},
                  {QuoteTab::Finishing, "/main_window_finishing.png"}};
    for (const auto& shot : panels) {
        f.SSTab1.setValue(int(shot.tab));
        ok = save(window, out + QString::fromUtf8(shot.file)) && ok;
    }

    // The varnish row's prices, under its select button; then the lamination taken off the
    // quotation, as the profit tab lists it.
    CostPanelControls& rows = f;
    for (int i = 0; i < rows.CheGJ.size(); ++i)
        if (rows.CheGJ.at(i).caption() == QStringLiteral("上光油")) logic.raise(rows.CmdGJSel.at(i), UserEvent::Click);
    ok = save(window, out + QStringLiteral("/main_window_reference_prices.png")) && ok;
    for (int i = 0; i < rows.CheGJ.size(); ++i)
        if (rows.CheGJ.at(i).caption() == QStringLiteral("覆膜")) rows.CheGJ.at(i).setValue(0);
    f.SSTab1.setValue(int(QuoteTab::Profit));
    ok = save(window, out + QStringLiteral("/main_window_profit_tab.png")) && ok;

    // The editor's login left by 退 出 over the printing tab: the unit price and margin stay
    // beside the result, the toolbar away.
    f.SSTab1.setValue(int(QuoteTab::Printing));
    installEditorWindows(context);
    context.showPasswordWindow = [](ProgramContext& c) {
        FrmPassWord login(c);
        login.show();
        login.findChild<QPushButton*>(QStringLiteral("CmdExit"))->click();
    };
    logic.modes().menudbEdit_Click();
    context.showPasswordWindow = nullptr;
    context.loadPriceEditor = nullptr;
    return save(window, out + QStringLiteral("/main_window_login_left.png")) && ok;
}

// The editor's login on the factory library, its default password filled in.
bool saveLogin(ProgramContext& context, const QString& out)
{
    context.startup.PassContext = QStringLiteral("GJ");
    FrmPassWord window(context);
    window.show();
    return save(window, out + QStringLiteral("/editor_login.png"));
}

// The pricing-database editor: its login, the rules page it opens on, and its paper table.
bool saveEditor(ProgramContext& context, const QString& out)
{
    if (!context.priceDb.isOpen())
        context.priceDb.open(context.startup.DbPath, context.installation.databasePassword());
    bool ok = saveLogin(context, out);
    FrmAccEdit window(context);
    window.show();
    ok = save(window, out + QStringLiteral("/editor_rules.png")) && ok;
    // The widest rates in the rate boxes, the cursor at their end, as a clerk leaves them; shown
    // only, so that the rules stay as stored.
    const char* const rates[] = {"100", "17.25", "17.25", "100"};
    for (int i = 0; i < 4; ++i) {
        auto* box = window.findChild<QLineEdit*>(QStringLiteral("txtGLF_%1").arg(i));
        box->setText(QString::fromLatin1(rates[i]));
        box->end(false);
    }
    ok = save(window, out + QStringLiteral("/editor_rules_rates.png")) && ok;
    window.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(0);
    ok = save(window, out + QStringLiteral("/editor_paper.png")) && ok;
    // Nothing was changed; closing only rebuilds the paper list of the main window.
    window.close();
    return ok;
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
    if (!home.isValid() || !samples::prepareInstallation(home, "9")) {
        std::fprintf(stderr, "cannot lay out a program folder from %s\n", qPrintable(samples::kProgramFolder));
        return 1;
    }
    qputenv("TARVEX_HOME", home.path().toUtf8());

    MachineServices machine;
    ProgramContext context(machine.services(), InstallSettings::load());
    context.quit = [] {};
    LoadConfig(context);
    const bool inputs = saveInputTab(context, out) && saveBookLayout(context, out) && saveBookResult(context, out) &&
                        saveImposition(context, out);
    const bool results = saveResultTabs(context, out) && saveEditorAids(context, out);
    const bool book = saveBookWindow(context, out);
    return saveEditor(context, out) && results && inputs && book ? 0 : 1;
}
