// Feedback inputs: the list the boxes show and deleting one by its list line. Finding,
// taking slots and the module table are the project's own operations.
#pragma once

#include <string>
#include <vector>

#include "core/model/Project.hpp"
#include "core/model/Views.hpp"

namespace kiv {

// Names of the used feedbacks in slot order: the lines of ListBox2 and of the function
// editor's feedback chooser.
std::vector<std::string> FeedbackListNames(const Project& p);

// Frees the lowest feedback of this name; the module table and the feedback operands
// follow (Project::FeedbacksChanged). The lists are rebuilt only when a slot was freed.
void DeleteFeedback(Project& p, const std::string& name, Views& views);

} // namespace kiv
