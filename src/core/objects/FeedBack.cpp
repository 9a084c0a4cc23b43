/*
 * Lists the used feedbacks and frees one by name, reporting the functions that lose their operand
 * through the change.
 */
#include "core/objects/FeedBack.hpp"

namespace kiv {

std::vector<std::string> FeedbackListNames(const Project& p) {
    std::vector<std::string> names;
    for (const fb& f : p.FeedBacks)
        if (f.used) names.push_back(f.name);
    return names;
}

void FollowFeedbacks(Project& p, const FeedbackTable& before, MessageLog& log) {
    for (const LostOperand& lost : p.FeedbacksChanged(before))
        log.AddLog("Function \"" + p.Funcs[lost.slot].name + "\" lost its operand: no feedback reads module " +
                       std::to_string(lost.address) + " bit " + std::to_string(lost.bit) + " any more",
                   LogColour::Olive);
}

void DeleteFeedback(Project& p, const std::string& name, Views& views, MessageLog& log) {
    const int slot = p.FindFeedback(name);
    if (slot < 0) return;
    // This copy has to be taken before the flag drops, because FollowFeedbacks compares against
    // the old table.
    const FeedbackTable before = p.FeedBacks;
    // Name, address and bit stay in the record; FeedbackListNames skips it by the flag.
    p.FeedBacks[slot].used = false;
    FollowFeedbacks(p, before, log);
    views.RefreshFeedbackLists();
}

} // namespace kiv
