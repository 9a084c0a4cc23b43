// The main window's own answers to core: message boxes, the caption and the hint line.
#pragma once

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

private:
    QMainWindow* window_;
    QLabel* hint_;
};

} // namespace kiv::gui
