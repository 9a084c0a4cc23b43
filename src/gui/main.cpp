/*
 * Starts the Qt application, builds and shows the main window, and runs the event loop until exit.
 * The project argument is resolved before EnterWorkingFolder, and the lines that call returns are
 * logged once the window exists.
 */
#include <QApplication>

#include "core/model/FileAccess.hpp"
#include "gui/shell/DesignedFont.hpp"
#include "gui/shell/LogTime.hpp"
#include "gui/shell/ProgramStart.hpp"
#include "gui/shell/TForm1.hpp"

int main(int argc, char** argv) {
    kiv::IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    app.setApplicationName("kiv-configurator");
    app.setApplicationDisplayName("KIV Config");
    app.setDesktopFileName("kiv-configurator");
    // Set before the window is built, so its widgets start out with this font.
    app.setFont(kiv::gui::DesignedFont());
    // A relative project name means the folder the user started the program in.
    const QString project = kiv::gui::ProjectArgument(app.arguments());
    const auto startLines = kiv::gui::EnterWorkingFolder();
    kiv::gui::TForm1 window(kiv::gui::LongTimeNow);
    kiv::gui::LogStartLines(window, startLines);
    window.ShowAsRemembered();
    kiv::gui::OpenStartProject(window, project);
    return app.exec();
}
