// Panel keys: the lists that show them and deleting one by its list line.
#pragma once

#include <string>
#include <vector>

#include "core/model/Project.hpp"
#include "core/model/Views.hpp"

namespace kiv {

// Names of the used keys in slot order: ListBox3 and the function editor's key chooser.
std::vector<std::string> KeyListNames(const Project& p);

// Frees the lowest key of this name and empties its name. Functions and panel objects
// keep their link to the slot; the lists are rebuilt only when a slot was freed.
void DeleteKey(Project& p, const std::string& name, Views& views);

} // namespace kiv
