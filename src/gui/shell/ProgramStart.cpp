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

std::vector<std::string> EnterWorkingFolder() {
    std::vector<std::string> redLines;
    const std::string folder = WorkingFolder();
    if (folder.empty()) return redLines; // no home: the folder the program was started in
    const QString shared = SharedFolder();
    try {
        if (shared.isEmpty()) {
            QDir().mkpath(QFile::decodeName(folder.c_str()));
        } else {
            const SharedInstall done = InstallSharedFiles(QFile::encodeName(shared).toStdString(), folder);
            for (const std::string& refused : done.refusedFolders)
                redLines.push_back(RefusedFolderText(Cp1251(refused)));
        }
    } catch (const KivError& e) {
        Warn(qt::FromCp1251(e.text()));
    }
    if (!QDir::setCurrent(QFile::decodeName(folder.c_str())))
        Warn("cannot work in " + QFile::decodeName(folder.c_str()));
    return redLines;
}

void LogStartLines(TForm1& window, const std::vector<std::string>& redLines) {
    for (const std::string& line : redLines) window.ctx().log.AddLog(line, LogColour::Red);
}

QString ProjectArgument(const QStringList& arguments) {
    if (arguments.size() < 2 || arguments[1].isEmpty()) return {};
    return QFileInfo(arguments[1]).absoluteFilePath();
}

void OpenStartProject(TForm1& window, const QString& path) {
    if (!path.isEmpty() && window.ctx().OpenProjectFile) window.ctx().OpenProjectFile(path);
}

} // namespace kiv::gui
