// The "Help" box: the text field that shows a help topic, filled whenever a "?" button
// or the Help menu asks for a topic.
#pragma once

#include "core/model/Views.hpp"

#include <string>

#include <QObject>

class QGroupBox;
class QPlainTextEdit;

namespace kiv::gui {

struct AppContext;

class HelpView final : public QObject, public Views {
  public:
    HelpView(AppContext& ctx, QGroupBox* box);
    ~HelpView() override;

    // Fills HelpText with the topic's file and shows the box in front; a file that cannot
    // be read is reported and changes nothing.
    void ShowHelp(const std::string& topic) override;

  private:
    // Fills the text with the topic's file; false when it cannot be read (reported).
    bool Load(const std::string& topic);

    AppContext& ctx_;
    std::string topic_; // the topic on view
    QGroupBox* box_;
    QPlainTextEdit* helpText_ = nullptr;
};

} // namespace kiv::gui
