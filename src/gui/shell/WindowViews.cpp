#include "gui/shell/WindowViews.hpp"

#include <QLabel>
#include <QMainWindow>

#include "gui/frame/AppContext.hpp"
#include "core/link/RamView.hpp"
#include "core/model/Project.hpp"
#include "core/objects/KeyEditor.hpp"
#include "gui/frame/Controls.hpp"
#include "gui/frame/Translation.hpp"
#include "qtio/Text.hpp"

namespace kiv::gui {

void WindowViews::ShowMessage(const std::string& text) { ShowMessageBox(window_, CoreText(text)); }

void WindowViews::SetCaption(const std::string& text) {
    // The caption is the project name as typed or read; Qt would take a "[*]" in it for
    // its modified-mark placeholder and drop it, so each one is doubled to stand as text.
    // The start's "No Project" is the program's text; any other caption is a name.
    const QString shown = text == kNoProjectName ? CoreText(text) : ShownText(text);
    caption_ = QString(shown).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    // The mark is the edit menu's to give once the command that renamed is done: a load
    // names the project before it is taken as saved.
    changed_ = false;
    window_->setWindowTitle(caption_);
}

void WindowViews::ShowChanged(bool changed) {
    if (changed == changed_) return;
    changed_ = changed;
    window_->setWindowTitle(changed ? QLatin1Char('*') + caption_ : caption_);
}

void WindowViews::SetHint(const std::string& text) {
    hint_->setText(text == kSimulatorInputHint || text == kKeyClashHint ? CoreText(text) : ShownText(text));
}

} // namespace kiv::gui
