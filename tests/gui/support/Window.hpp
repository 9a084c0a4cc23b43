// The main window in a test: a fresh working folder, message boxes recorded instead of
// shown, a fixed log clock, and helpers to reach controls by their form names.
#pragma once

#include <QAction>
#include <QByteArray>
#include <QGroupBox>
#include <QPushButton>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/frame/AppContext.hpp"
#include "gui/shell/TForm1.hpp"

namespace kiv::test {

inline constexpr const char* kFixedTime = "12:00:00";

class WindowFixture {
public:
    // `settings`: the bytes of settings.cfg to leave in the working folder before the
    // window starts; none: the first start, without a settings file.
    explicit WindowFixture(std::optional<std::string> settings = "[SETTINGS]\r\nCOM=\r\nLANG=\r\n[END]\r\n");
    ~WindowFixture();
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    gui::TForm1& window() { return *window_; }
    gui::AppContext& ctx() { return window_->ctx(); }
    QString dir() const { return dir_.path(); }
    // A file of the working folder.
    QString path(const QString& name) const { return dir_.filePath(name); }

    template <class T>
    T* find(const char* name) {
        T* found = window_->findChild<T*>(name);
        if (!found) qWarning("no control named %s", name);
        return found;
    }
    // New objects are named as the Russian window names them (the designed defaults):
    // the aspect table, the start project's timers and every name a box proposes. The
    // captions stay English.
    void nameInRussian();

    // Shows the window and makes it the active one: shortcut keys reach only that.
    void activate();

    // Shows a box of the box table; a nested box as its owner opens it: its parent box
    // shown, the nested box shown in it. Returns the box itself.
    QGroupBox* openBox(const char* name);

    void click(const char* buttonName);
    void trigger(const char* actionName);

    // Ends the window now; its shutdown writes settings.cfg into the test's folder.
    void closeWindow();
    // Ends the window and starts a new one in the same folder, as the next start of the
    // program does.
    void restart();

    // The texts of every message box, in order.
    std::vector<QString> messages;
    // The texts of every Yes/No/Cancel question, and what the next ones answer, first to
    // last; with no answer left a question is answered No, which goes on as if unasked.
    std::vector<QString> questions;
    std::vector<SaveAnswer> questionAnswers;
    // What the next open dialogs answer, first to last; an empty answer cancels.
    std::vector<QString> dialogAnswers;
    // The names of the dialogs that were opened.
    std::vector<QString> dialogsOpened;
    // The folder each of them showed first (a save dialog: the file it proposed).
    std::vector<QString> dialogFolders;

private:
    void start();
    // Records a dialog `name` that showed `shown` first and gives the next answer.
    QString answerDialog(const char* name, const QString& shown);

    QString previousDir_;
    QTemporaryDir dir_;
    std::unique_ptr<gui::TForm1> window_;
};

// The bytes of a file; empty when it cannot be read.
QByteArray ReadFile(const QString& path);

// A file or folder the program ships in share/ (the language files, the help, the
// example project), read from the source tree.
QString Shipped(const QString& name);

} // namespace kiv::test
