/*
 * Prepares the working folder before the window exists and hands the outcome to the window later.
 * EnterWorkingFolder collects its failures as Windows-1251 lines, which LogStartLines shows once
 * there is a log. ProjectArgument resolves a relative path against the current folder, so it has
 * to run before EnterWorkingFolder changes that folder; OpenStartProject takes its result.
 */
#include "gui/shell/ProgramStart.hpp"

#include "core/model/Cp1251.hpp"
#include "core/model/KivError.hpp"
#include "core/shell/ProgramFolder.hpp"
#include "core/shell/SharedFiles.hpp"
#include "gui/frame/AppContext.hpp"
#include "gui/shell/TForm1.hpp"
#include "qtio/Text.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

namespace kiv::gui {
namespace {

void Warn(const QString& text) { std::fprintf(stderr, "kiv-configurator: %s\n", qPrintable(text)); }

} // namespace

QString SharedFolder() {
    // A program in /usr/bin looks in /usr/bin/../share/kiv-configurator, returned in canonical
    // form as /usr/share/kiv-configurator if no links are involved.
    const QDir installed(QCoreApplication::applicationDirPath() + "/../share/kiv-configurator");
    if (installed.exists()) return installed.canonicalPath();
#if defined(KIV_BUILD_DIR) && defined(KIV_SOURCE_SHARE_DIR)
    // Only the program in its build folder uses the sources, never an installed copy.
    const QDir source(QStringLiteral(KIV_SOURCE_SHARE_DIR));
    if (QDir(QCoreApplication::applicationDirPath()) == QDir(QStringLiteral(KIV_BUILD_DIR)) && source.exists())
        return source.canonicalPath();
#endif
    return {};
}

// Tries the choices in order and stops at the first folder it can enter; if none will do, the
// current folder stays as it was.
std::vector<std::string> EnterWorkingFolder() {
    std::vector<std::string> redLines;
    const auto note = [&redLines](const QString& text) {
        Warn(text);
        redLines.push_back(qt::ToCp1251(text));
    };
    if (WorkingFolder().empty()) return redLines; // no home: the folder the program was started in
    const QString shared = SharedFolder();
    bool failed = false;
    for (const std::string& choice : WorkingFolderChoices()) {
        const QString folder = QFile::decodeName(choice.c_str());
        try {
            if (shared.isEmpty()) {
                QDir().mkpath(folder);
            } else {
                const SharedInstall done = InstallSharedFiles(QFile::encodeName(shared).toStdString(), choice);
                for (const std::string& refused : done.refusedFolders)
                    redLines.push_back(RefusedFolderText(Cp1251(refused)));
            }
        } catch (const KivError& e) {
            // A failed install goes to standard error alone and does not rule the folder out: the
            // test below decides that.
            Warn(qt::FromCp1251(e.text()));
        }
        if (QFileInfo(folder).isDir() && QDir::setCurrent(folder)) {
            // Said only when an earlier choice failed, so a normal start adds no such line.
            if (failed) note("Working in " + folder + " instead");
            return redLines;
        }
        note("Cannot work in " + folder);
        failed = true;
    }
    return redLines;
}

void LogStartLines(TForm1& window, const std::vector<std::string>& redLines) {
    for (const std::string& line : redLines) window.ctx().log.AddLog(line, LogColour::Red);
}

QString ProjectArgument(const QStringList& arguments) {
    // The first argument is the program itself, so a project can only be the second.
    if (arguments.size() < 2 || arguments[1].isEmpty()) return {};
    return QFileInfo(arguments[1]).absoluteFilePath();
}

void OpenStartProject(TForm1& window, const QString& path) {
    if (!path.isEmpty() && window.ctx().OpenProjectFile) window.ctx().OpenProjectFile(path);
}

} // namespace kiv::gui
