// The longest stall of a keystroke in the editor's login box, against a plain box's, offscreen.
// The login box is the real FrmPassWord on the installed copy of the factory library, whose
// login record is marked and not remembered, so that the box starts empty and every key is
// checked; the plain box is a bare QLineEdit in a window of its own. A round types the default
// password into one box and then into the other, a key every 30 ms as a quick typist does,
// timing each key from its press sent to the handling of its release returned; the round's
// figure is the login box's longest key over the plain box's longest key, and the program
// states the median of the rounds' figures. The check of the box (Argon2id, tens of
// milliseconds) runs off the window's thread, so no key waits for it: limit 5 ×, where a check
// on the keystroke made it more than a hundred times. Build Release to measure.
//
//   password_keystroke [benchmark options]

#include "editor/widgets/frm_pass_word.h"
#include "entered_context.h"
#include "ratio_report.h"
#include "sample_installation.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace tarvex;

namespace {

constexpr int kRounds = 25;
constexpr int kKeyIntervalMs = 30;

// Lets the event loop run for `ms`, as it does between two keys of a typist.
void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// One key pressed and released on `box`, in seconds from the press sent to the release handled.
double timedKey(QWidget* box, QChar key)
{
    const int code = Qt::Key_A + (key.toLower().unicode() - 'a');
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(key));
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, QString(key));
    const auto sent = std::chrono::steady_clock::now();
    QApplication::sendEvent(box, &press);
    QApplication::sendEvent(box, &release);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
}

// The longest key of `text` typed into `box`, one key every kKeyIntervalMs.
double longestKey(QWidget* box, const QString& text)
{
    double longest = 0;
    for (const QChar key : text) {
        longest = std::max(longest, timedKey(box, key));
        runEventsFor(kKeyIntervalMs);
    }
    return longest;
}

// Empties the box as the user does, so that its owner hears of it.
void emptyBox(QWidget* box)
{
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QApplication::sendEvent(box, &selectAll);
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(box, &erase);
}

void BM_PasswordKeystroke(benchmark::State& state)
{
    MachineServices machine;
    ProgramContext context(machine.services(), InstallSettings::load());
    if (!installed::enterContext(context, state)) return;
    const QString password = context.installation.defaultEditorPassword().toLower();
    QSqlQuery marked(context.priceDb.database());
    if (password.isEmpty() || !marked.exec(QStringLiteral("UPDATE [B_iPass_QZ] SET [记住密码] = '否?'"))) {
        state.SkipWithError("the login record could not be prepared");
        return;
    }
    context.startup.PassContext = QStringLiteral("GJ");
    FrmPassWord window(context);
    window.show();
    auto* loginBox = window.findChild<QLineEdit*>(QStringLiteral("TxtPassWord"));
    QWidget plainWindow;
    auto* plainBox = new QLineEdit(&plainWindow);
    plainBox->setEchoMode(QLineEdit::Password);
    plainWindow.show();
    QApplication::processEvents();

    std::vector<double> ratios;
    std::vector<double> loginKeys;
    std::vector<double> plainKeys;
    bool opened = true;
    bool loginFirst = true;
    for (auto _ : state) {
        emptyBox(loginBox);
        emptyBox(plainBox);
        while (window.logic().checking())
            runEventsFor(1);
        // Each goes first every other round, so that neither gains from the order.
        const double plainBefore = loginFirst ? 0 : longestKey(plainBox, password);
        const double login = longestKey(loginBox, password);
        while (window.logic().checking())
            runEventsFor(1);
        opened = opened && window.logic().controls().CmdOkEnabled;
        const double plain = loginFirst ? longestKey(plainBox, password) : plainBefore;
        loginFirst = !loginFirst;
        state.SetIterationTime(login);
        loginKeys.push_back(login);
        plainKeys.push_back(plain);
        ratios.push_back(plain > 0 ? login / plain : 0.0);
    }
    if (!opened) state.SkipWithError("the right password did not open the padlock");
    state.counters["ratio"] = ratios::median(ratios);
    state.counters["login_key_us"] = ratios::median(loginKeys) * 1e6;
    state.counters["plain_key_us"] = ratios::median(plainKeys) * 1e6;
}
BENCHMARK(BM_PasswordKeystroke)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(kRounds);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    if (!home.isValid() || !samples::prepareInstallation(home, "9")) {
        std::fprintf(stderr, "cannot lay out a program folder from %s\n", qPrintable(samples::kProgramFolder));
        return 1;
    }
    qputenv("TARVEX_HOME", home.path().toUtf8());
    return ratios::runWithLimits(argc, argv,
                                 {{"longest keystroke in the login box / in a plain box (median of rounds)",
                                   "BM_PasswordKeystroke", "ratio", 5.0}});
}
