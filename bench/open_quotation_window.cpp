// Time from the launcher's enter to the quotation window on screen, on the factory pricing
// database: the window's start-up (the pricing rules read again, the fixed lists, the
// layout of the input tab) and the building, binding and showing of its widgets. The
// pricing library is open and its rules read, as the launcher leaves them; the first-use
// notice is not due. Runs offscreen. Keep it well under 300 ms.

#include "platform/install_settings.h"
#include "quotation/frm_tarvex.h"
#include "startup/machine_services.h"
#include "startup/program_context.h"
#include "startup/startup_config.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>

using namespace tarvex;

namespace {

const QString kProgramFolder = QStringLiteral(TARVEX_PROGRAM_DIR);

// A program folder like the installed one, whose settings name a pricing library.
bool prepareInstallation(const QTemporaryDir& home)
{
    const QString library = home.filePath(QStringLiteral("定价标准库"));
    QDir().mkpath(home.filePath(QStringLiteral("Vellumkit/Corelpic")));
    QDir().mkpath(library);
    const bool copied = QFile::copy(kProgramFolder + QStringLiteral("/installation.ini"),
                                    home.filePath(QStringLiteral("installation.ini"))) &&
                        QFile::copy(kProgramFolder + QStringLiteral("/Vellumkit/AccMdb/DOReviZiri.mdb"),
                                    library + QStringLiteral("/DOReviZiri.mdb")) &&
                        QFile::copy(kProgramFolder + QStringLiteral("/Vellumkit/Corelpic/box.jpg"),
                                    home.filePath(QStringLiteral("Vellumkit/Corelpic/box.jpg")));
    QFile config(home.filePath(QStringLiteral("CONFIG.ini")));
    if (!copied || !config.open(QIODevice::WriteOnly)) return false;
    config.write(("[Opt]\nCorp=东方彩印包装有限公司\nImdb=" + library + "\nmdbEdit=9\n").toUtf8());
    return true;
}

void BM_QuotationWindowShown(benchmark::State& state)
{
    MachineServices machine;
    ProgramContext context(machine.services(), InstallSettings::load());
    context.quit = [] {};
    try {
        LoadConfig(context);
        context.priceDb.open(context.startup.DbPath, context.installation.databasePassword());
        context.priceDb.LoadOptions(context.options);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    for (auto _ : state) {
        FrmTarvex window(context);
        window.show();
        QApplication::processEvents();
        if (!window.isVisible()) state.SkipWithError("the window was not shown");
    }
}
BENCHMARK(BM_QuotationWindowShown)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    if (!home.isValid() || !prepareInstallation(home)) {
        std::fprintf(stderr, "cannot lay out a program folder from %s\n", qPrintable(kProgramFolder));
        return 1;
    }
    qputenv("TARVEX_HOME", home.path().toUtf8());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
