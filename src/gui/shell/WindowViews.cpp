#include "gui/shell/WindowViews.hpp"

#include <QLabel>
#include <QMainWindow>

#include "gui/shell/AppContext.hpp"
#include "qtio/Text.hpp"

namespace kiv::gui {

void WindowViews::ShowMessage(const std::string& text) { ShowMessageBox(window_, qt::FromCp1251(text)); }

void WindowViews::SetCaption(const std::string& text) { window_->setWindowTitle(qt::FromCp1251(text)); }

void WindowViews::SetHint(const std::string& text) { hint_->setText(qt::FromCp1251(text)); }

} // namespace kiv::gui
