#include "core/objects/FeedBack.hpp"

namespace kiv {

std::vector<std::string> FeedbackListNames(const Project& p) {
    std::vector<std::string> names;
    for (const fb& f : p.FeedBacks)
        if (f.used) names.push_back(f.name);
    return names;
}

void DeleteFeedback(Project& p, const std::string& name, Views& views) {
    const int slot = p.FindFeedback(name);
    if (slot < 0) return;
    const FeedbackTable before = p.FeedBacks;
    p.FeedBacks[slot].used = false;
    p.FeedbacksChanged(before);
    views.RefreshFeedbackLists();
}

} // namespace kiv
