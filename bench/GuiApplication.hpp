// Painting needs an application object; the benchmarks run without a display. One
// widget application serves every benchmark that paints, with or without widgets.
#pragma once

#include <QApplication>

namespace kiv::bench {

inline void EnsureGuiApplication() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "kiv_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
}

} // namespace kiv::bench
