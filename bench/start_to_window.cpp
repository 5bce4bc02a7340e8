// Process start to the launcher on screen, against a bare Qt window showing one Chinese label in
// the launcher's font (bare_label_window), both started the same way: as a new process on an
// Xvfb display of their own, timed from the start of the process to the X server mapping its
// first window. The launcher starts on a copy of the program folder with a pricing library set
// up, as a user finds it every day. The two take turns round by round, and the figure is the
// median of the per-round ratios (ratio_report.h). Also the launcher's peak resident memory,
// read once it has settled (its start-up work done, the password checked).
//
//   start_to_window [benchmark options]
//
// Figures: launcher ≤ 2 × the bare window; peak memory at the launcher ≤ 60 MiB. Needs Xvfb.

#include "ratio_report.h"
#include "sample_installation.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

const QString kLauncher = QStringLiteral(TARVEX_LAUNCHER_PROGRAM);
const QString kBareWindow = QStringLiteral(TARVEX_BARE_WINDOW_PROGRAM);

// An Xvfb server of the benchmark's own, and a connection that hears every window it maps.
class XDisplay {
  public:
    bool start()
    {
        m_server.setProgram(QStringLiteral("Xvfb"));
        m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                               QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                               QStringLiteral("1280x1024x24")});
        m_server.start();
        if (!m_server.waitForStarted(5000)) return false;
        QElapsedTimer waited;
        waited.start();
        while (!m_server.canReadLine() && waited.elapsed() < 10000)
            m_server.waitForReadyRead(100);
        bool ok = false;
        const int number = m_server.readLine().trimmed().toInt(&ok);
        if (!ok) return false;
        m_name = QStringLiteral(":%1").arg(number);
        m_connection = xcb_connect(m_name.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(m_connection)) return false;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
        return true;
    }

    ~XDisplay()
    {
        if (m_connection) xcb_disconnect(m_connection);
        m_server.terminate();
        m_server.waitForFinished(3000);
    }

    const QString& name() const { return m_name; }

    // Drops what earlier windows left (their unmapping and destruction).
    void forget()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            free(event);
    }

    // Waits for a window to be mapped; false after `timeoutMs`.
    bool waitForMap(int timeoutMs)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < timeoutMs) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                free(event);
                if (mapped) return true;
            }
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&fd, 1, 5);
        }
        return false;
    }

  private:
    QProcess m_server;
    QString m_name;
    xcb_connection_t* m_connection = nullptr;
};

XDisplay* g_display = nullptr;
QString g_home;

// One field of /proc/<pid>/status, in kB; 0 when it cannot be read.
double statusKb(qint64 pid, const char* field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(qstrlen(field) + 1).trimmed().split(' ').value(0).toDouble();
    return 0;
}

// The process's CPU time so far, in clock ticks.
qint64 cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLongLong() + fields.value(12).toLongLong();
}

// Waits until the process has used no CPU for a while (its start-up work done), at most 5 s.
void waitUntilSettled(qint64 pid)
{
    QElapsedTimer waited;
    waited.start();
    qint64 last = cpuTicks(pid);
    int quiet = 0;
    while (quiet < 6 && waited.elapsed() < 5000) {
        QThread::msleep(50);
        const qint64 now = cpuTicks(pid);
        quiet = now == last ? quiet + 1 : 0;
        last = now;
    }
}

// Starts `program` on the display and answers the seconds from the process start to its first
// window mapped; NaN, with the benchmark failed, when none is. With `peakMiB` the process is
// left to settle first and its peak resident memory is kept, untimed.
double startAndTime(benchmark::State& state, const QString& program, double* peakMiB = nullptr)
{
    g_display->forget();
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), g_display->name());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("TARVEX_HOME"), g_home);
    process.setProcessEnvironment(env);
    process.setProgram(program);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto started = std::chrono::steady_clock::now();
    process.start();
    const bool mapped = g_display->waitForMap(20000);
    const auto shown = std::chrono::steady_clock::now();
    if (!mapped) state.SkipWithError("no window was mapped");
    if (mapped && peakMiB) {
        waitUntilSettled(process.processId());
        // VmHWM is in KiB.
        *peakMiB = std::max(*peakMiB, statusKb(process.processId(), "VmHWM:") / 1024.0);
    }
    process.kill();
    process.waitForFinished();
    return mapped ? std::chrono::duration<double>(shown - started).count() : std::nan("");
}

// The bare window and the launcher take turns, so that a burst of load on the machine falls on
// both; the figure is the median of the per-round ratios.
void BM_LauncherAgainstBareWindow(benchmark::State& state)
{
    if (!g_display) {
        state.SkipWithError("no Xvfb display");
        return;
    }
    double peakMiB = 0;
    const tarvex::ratios::RoundTimes t = tarvex::ratios::interleave(
        state,
        {
            {.name = "bare_window", .selfTimed = [&] { return startAndTime(state, kBareWindow); }},
            {.name = "launcher", .selfTimed = [&] { return startAndTime(state, kLauncher, &peakMiB); }},
        },
        tarvex::ratios::Clock::Wall);
    state.counters["bare_window_ms"] = t.medianMilliseconds("bare_window");
    state.counters["launcher_ms"] = t.medianMilliseconds("launcher");
    state.counters["ratio"] = t.medianRatio("launcher", "bare_window");
    state.counters["peak_MiB"] = peakMiB;
}
BENCHMARK(BM_LauncherAgainstBareWindow)->Iterations(25)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    if (!home.isValid() || !tarvex::samples::prepareInstallation(home, "9")) {
        std::fprintf(stderr, "cannot lay out a program folder from %s\n", qPrintable(tarvex::samples::kProgramFolder));
        return 1;
    }
    g_home = home.path();
    auto display = std::make_unique<XDisplay>();
    if (display->start())
        g_display = display.get();
    else
        std::fprintf(stderr, "cannot start Xvfb; install it (apt-get install xvfb)\n");
    using tarvex::ratios::Ceiling;
    return tarvex::ratios::runWithLimits(
        argc, argv,
        {Ceiling{"process start to the launcher mapped / bare window", "BM_LauncherAgainstBareWindow", "ratio", 2.0},
         Ceiling{"peak resident memory at the launcher", "BM_LauncherAgainstBareWindow", "peak_MiB", 60.0, "MiB"}});
}
