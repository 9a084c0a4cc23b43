/*
 * Carries out what the boxes ask of the window: finding, showing and hiding boxes, running file
 * dialogs, asking questions and reporting failures. Event handlers run their body through Guarded,
 * which turns a KivError into a red log line or a message. Dialogs and questions go through
 * replaceable functions, so the same paths work with a real window or with prepared answers. The
 * message and question handlers are shared by the whole program, not held per context.
 */
#include "gui/frame/AppContext.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QMainWindow>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <new>

#include "core/model/FileAccess.hpp"
#include "core/model/KivError.hpp"
#include "core/shell/ProgramFolder.hpp"
#include "gui/frame/FramedBox.hpp"
#include "gui/frame/Translation.hpp"
#include "qtio/Text.hpp"

namespace kiv::gui {
namespace {

// The handler is created on first use and starts out empty; while it is empty, ShowMessageBox
// opens a real box.
MessageBoxHandler& Handler() {
    static MessageBoxHandler handler;
    return handler;
}

QuestionHandler& Questions() {
    static QuestionHandler handler;
    return handler;
}

} // namespace

void AppContext::SetNames(NameLanguage language) {
    // The old language is still in project.Names here and is passed along with the new one, so it
    // must be overwritten after this call. The redraws come last and find both the names and the
    // language changed.
    RenameDefaultAspects(aspects, project.Names, language);
    project.Names = language;
    for (const auto& redraw : AfterNamesChanged) redraw();
}

QGroupBox* AppContext::Box(const char* objectName) const {
    // A floating box lives in a host window of its own, so look there too.
    if (auto* box = window->findChild<QGroupBox*>(objectName)) return box;
    for (QWidget* top : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (auto* box = top->findChild<QGroupBox*>(objectName)) return box;
    return nullptr;
}

void AppContext::ShowBox(QWidget* box, bool front) const {
    if (!box) return;
    box->show();
    QWidget* host = box->window();
    // For a docked box window() is the main window itself, which is left alone; a floating box
    // needs its host shown as well.
    if (host != window) host->show();
    if (front) {
        box->raise();
        if (host != window) {
            host->raise();
            host->activateWindow();
        }
    }
    if (auto* framed = dynamic_cast<FramedBox*>(box)) framed->TakeFocus();
}

void AppContext::HideBox(QWidget* box) const {
    if (!box) return;
    box->hide();
    QWidget* host = box->window();
    // Without this test, closing a docked box would hide the main window.
    if (host != window) host->hide();
}

// Built on ProgramFolder rather than the current directory, which the file dialogs below change.
std::string AppContext::ProgramFile(const std::string& name) const { return InFolder(ProgramFolder, name); }

QString AppContext::RunOpenDialog(const char* dialogName, const QString& filter, const QString& folder) {
    if (!openDialog) return {};
    const QString path = openDialog(dialogName, filter, folder.isEmpty() ? QDir::currentPath() : folder);
    // A cancelled dialog returns an empty path and leaves the current directory as it was.
    if (!path.isEmpty()) QDir::setCurrent(QFileInfo(path).absolutePath());
    return path;
}

QString AppContext::RunSaveDialog(const char* dialogName, const QString& filter, const QString& proposed) {
    if (!saveDialog) return {};
    // The proposal becomes a full path in the current directory: "a.x" in /work is proposed as
    // /work/a.x.
    const QString path = saveDialog(dialogName, filter, QDir::current().filePath(proposed));
    if (!path.isEmpty()) QDir::setCurrent(QFileInfo(path).absolutePath());
    return path;
}

kiv::MayReplace AppContext::AskReplace() {
    // The returned function keeps `this`, so the context must outlive it. Its target is in
    // file-system bytes and is decoded before it is shown.
    return [this](const std::string& target) {
        const QString name = QFileInfo(QFile::decodeName(target.c_str())).fileName();
        return AskYesNo(window, QCoreApplication::translate("ProjectMenu", "Replace \"%1\"? It holds another project.")
                                    .arg(name));
    };
}

bool AppContext::MayDiscardProject() {
    // Stays false when the body throws: Guarded reports the failure and returns normally, and the
    // caller must then not go on.
    bool goOn = false;
    Guarded([this, &goOn] {
        goOn = kiv::MayDiscardProject(
            project, saved, log,
            [this](const std::string& question) { return AskYesNoCancel(window, CoreText(question)); },
            AskReplace());
    });
    return goOn;
}

void AppContext::ReportError(const KivError& e) {
    if (dynamic_cast<const FileRefused*>(&e)) log.AddLog(e.text(), LogColour::Red);
    else views.ShowMessage(e.text());
}

// Exceptions other than KivError and bad_alloc pass through to the caller.
void AppContext::Guarded(const std::function<void()>& body) {
    try {
        body();
    } catch (const KivError& e) {
        ReportError(e);
    } catch (const std::bad_alloc&) {
        views.ShowMessage(kOutOfMemory);
    }
}

void SetMessageBoxHandler(MessageBoxHandler handler) { Handler() = std::move(handler); }

void SetQuestionHandler(QuestionHandler handler) { Questions() = std::move(handler); }

void ShowMessageBox(QWidget* parent, const QString& text) {
    // A text can quote a name or a number read from a file, megabytes of it: laying that
    // out would hang the window, so the box shows its start.
    const QString shown = text.size() > kShownMessageMax ? text.left(kShownMessageMax - 1) + QChar(0x2026) : text;
    if (Handler()) {
        Handler()(shown);
        return;
    }
    // Texts can quote a project or language file; show them as written, never as markup.
    QMessageBox box(QMessageBox::Warning, "KIV Config", shown, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

SaveAnswer AskYesNoCancel(QWidget* parent, const QString& text) {
    if (Questions()) return Questions()(text);
    QMessageBox box(QMessageBox::Question, "KIV Config", text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    // The buttons speak the window's language, not the desktop's.
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("Question", "Yes"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("Question", "No"));
    box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("Question", "Cancel"));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return SaveAnswer::Yes;
    case QMessageBox::No:
        return SaveAnswer::No;
    // Escape and the close control arrive here as Cancel, so closing the box neither saves nor
    // discards.
    default:
        return SaveAnswer::Cancel;
    }
}

bool AskYesNo(QWidget* parent, const QString& text) {
    if (Questions()) return Questions()(text) == SaveAnswer::Yes;
    QMessageBox box(QMessageBox::Question, "KIV Config", text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    // Enter and Escape both mean No, so replacing a file takes a deliberate Yes.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace kiv::gui
