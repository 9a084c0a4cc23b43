// The main window's own answers to core: message boxes, the caption and the hint line.
#pragma once

#include <QString>

#include "core/model/Views.hpp"

class QLabel;
class QMainWindow;

namespace kiv::gui {

class WindowViews final : public Views {
public:
    WindowViews(QMainWindow* window, QLabel* hint) : window_(window), hint_(hint) {}

    void ShowMessage(const std::string& text) override;
    void SetCaption(const std::string& text) override;
    void SetHint(const std::string& text) override;
    // The caption shows "*" before the name while the project differs from its saved state.
    void ShowChanged(bool changed);

private:
    QMainWindow* window_;
    QLabel* hint_;
    QString caption_; // the name as the caption shows it, without the mark
    bool changed_ = false;
};

} // namespace kiv::gui
