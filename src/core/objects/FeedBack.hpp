// Feedback inputs: the list the boxes show and deleting one by its list line. Finding,
// taking slots and the module table are the project's own operations.
#pragma once

#include <string>
#include <vector>

#include "core/model/Project.hpp"
#include "core/model/Views.hpp"
#include "core/model/MessageLog.hpp"

namespace kiv {

// Names of the used feedbacks in slot order: the lines of ListBox2 and of the function
// editor's feedback chooser.
std::vector<std::string> FeedbackListNames(const Project& p);

// After an edit of p.FeedBacks (`before`: the table as it was): the module table and the
// feedback operands follow (Project::FeedbacksChanged), and every function that lost an
// operand so gets an olive line, as the change is not visible in any open box.
void FollowFeedbacks(Project& p, const FeedbackTable& before, MessageLog& log);

// Frees the lowest feedback of this name and follows it (FollowFeedbacks). The lists are
// rebuilt only when a slot was freed.
void DeleteFeedback(Project& p, const std::string& name, Views& views, MessageLog& log);

} // namespace kiv
