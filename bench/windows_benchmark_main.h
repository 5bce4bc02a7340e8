#pragma once

// The main of a benchmark that starts windows: offscreen, on a copy of the installed
// program folder whose first-use state is `editState`, with the figures it holds.

#include "ratio_report.h"
#include "sample_installation.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <utility>
#include <vector>

namespace tarvex::installed {

inline int runWindowBenchmarks(int argc, char** argv, const char* editState, std::vector<ratios::Ceiling> limits = {})
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    if (!home.isValid() || !samples::prepareInstallation(home, editState)) {
        std::fprintf(stderr, "cannot lay out a program folder from %s\n", qPrintable(samples::kProgramFolder));
        return 1;
    }
    qputenv("TARVEX_HOME", home.path().toUtf8());
    if (!limits.empty()) return ratios::runWithLimits(argc, argv, std::move(limits));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace tarvex::installed
