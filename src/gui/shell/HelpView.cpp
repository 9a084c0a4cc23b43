#include "gui/shell/HelpView.hpp"

#include "core/model/KivError.hpp"
#include "core/shell/Help.hpp"
#include "gui/frame/AppContext.hpp"
#include "gui/frame/Controls.hpp"
#include "qtio/Text.hpp"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

namespace kiv::gui {

HelpView::HelpView(AppContext& ctx, QGroupBox* box) : QObject(box), ctx_(ctx), box_(box) {
    helpText_ = Place(new QPlainTextEdit(box_), "HelpText", QRect(8, 18, 449, 313));
    helpText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Read-only: the text is the help file's, and pasting into the editable view could
    // bring the whole program down (an empty clipboard ended it), losing unsaved work.
    // Selecting and copying still work.
    helpText_->setReadOnly(true);
    helpText_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    if (auto* close = box_->findChild<QPushButton*>("Help_close")) close->raise();
    ctx_.views.Add(this);
    // A topic on view is shown again in the language just chosen.
    ctx_.AfterNamesChanged.push_back([this] {
        if (!topic_.empty() && !box_->isHidden()) Load(topic_);
    });
}

HelpView::~HelpView() { ctx_.views.Remove(this); }

void HelpView::ShowHelp(const std::string& topic) {
    if (Load(topic)) ctx_.ShowBox(box_, true);
}

bool HelpView::Load(const std::string& topic) {
    std::vector<std::string> lines;
    try {
        lines = ReadHelp(ctx_.ProgramFolder, topic, ctx_.Language);
    } catch (const KivError& e) {
        ctx_.ReportError(e);
        return false;
    }
    QStringList text;
    for (const std::string& line : lines)
        text << qt::FromCp1251(line);
    helpText_->setPlainText(text.join('\n'));
    topic_ = topic;
    return true;
}

} // namespace kiv::gui
