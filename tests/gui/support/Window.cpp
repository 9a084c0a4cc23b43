/*
 * Runs the real main window in a temporary working folder and replaces whatever would wait for a
 * user: message boxes, questions and file dialogs are recorded and answered from lists the test
 * fills beforehand. The constructor prepares the folder, settings file and handlers before start()
 * builds the window. A restart calls start() again, because the dialog hooks are set on each new
 * window's context.
 */
#include "gui/support/Window.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <cstring>

#include "core/link/ManualClock.hpp"
#include "gui/frame/BoxTable.hpp"

namespace kiv::test {

WindowFixture::WindowFixture(std::optional<std::string> settings) : previousDir_(QDir::currentPath()) {
    QDir::setCurrent(dir_.path());
    if (settings) {
        QFile file(dir_.filePath("settings.cfg"));
        if (file.open(QIODevice::WriteOnly)) file.write(settings->data(), static_cast<qint64>(settings->size()));
    }
    gui::SetMessageBoxHandler([this](const QString& text) { messages.push_back(text); });
    gui::SetQuestionHandler([this](const QString& text) {
        questions.push_back(text);
        if (questionAnswers.empty()) return SaveAnswer::No;
        const SaveAnswer answer = questionAnswers.front();
        // Each answer serves once: with one queued, the first question takes it and the second
        // gets No.
        questionAnswers.erase(questionAnswers.begin());
        return answer;
    });
    start();
}

void WindowFixture::start() {
    // Opening the remembered port would otherwise wait a real second, and an upload 24.
    window_ = std::make_unique<gui::TForm1>([] { return std::string(kFixedTime); },
                                            std::make_unique<ManualClock>());
    ctx().openDialog = [this](const char* name, const QString&, const QString& folder) {
        return answerDialog(name, folder);
    };
    // A save dialog answers from the same list; it shows the proposed file.
    ctx().saveDialog = [this](const char* name, const QString&, const QString& proposed) {
        return answerDialog(name, proposed);
    };
}

QString WindowFixture::answerDialog(const char* name, const QString& shown) {
    dialogsOpened.push_back(QString::fromLatin1(name));
    dialogFolders.push_back(shown);
    if (dialogAnswers.empty()) return QString();
    const QString answer = dialogAnswers.front();
    dialogAnswers.erase(dialogAnswers.begin());
    return answer;
}

QGroupBox* WindowFixture::openBox(const char* name) {
    // A nested box needs its parent shown first; a name not in this table goes straight to
    // ShowBox.
    for (const gui::NestedBoxSpec& spec : gui::NestedBoxTable())
        if (std::strcmp(spec.name, name) == 0) {
            ctx().ShowBox(ctx().Box(spec.parent), true);
            QGroupBox* box = ctx().Box(spec.name);
            box->show();
            return box;
        }
    QGroupBox* box = ctx().Box(name);
    ctx().ShowBox(box, true);
    return box;
}

// The window goes first, while its handlers and working folder are still in place. The handlers
// capture `this`, so they are cleared here, and the folder is left before dir_ deletes it, since
// members are destroyed after this body.
WindowFixture::~WindowFixture() {
    closeWindow();
    gui::SetMessageBoxHandler({});
    gui::SetQuestionHandler({});
    QDir::setCurrent(previousDir_);
}

void WindowFixture::closeWindow() {
    window_.reset();
}

void WindowFixture::nameInRussian() {
    ctx().SetNames(NameLanguage::Russian);
    ctx().project.DefineSystemTimers();
    ctx().views.RefreshFunctionLists();
    // Marked last, so the mark covers the timers as just redefined.
    ctx().saved.Mark(ctx().project);
}

void WindowFixture::activate() {
    window().show();
    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
}

void WindowFixture::restart() {
    // The old window must be gone first: its shutdown writes the settings.cfg that the next start
    // finds.
    closeWindow();
    QDir::setCurrent(dir_.path()); // the program starts in its working folder
    start();
}

void WindowFixture::click(const char* buttonName) {
    // For an unknown name find() warns and returns null, and nothing is clicked.
    if (auto* button = find<QPushButton>(buttonName)) button->click();
}

void WindowFixture::trigger(const char* actionName) {
    if (auto* action = find<QAction>(actionName)) action->trigger();
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Shipped(const QString& name) {
    // This file stands in tests/gui/support, three folders below the top of the tree.
    return QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + "/../../../share/" + name;
}

} // namespace kiv::test
