/*
 * Drops a listener from the hub, repeated registrations included; an unknown pointer changes
 * nothing.
 */
#include "core/model/Views.hpp"

#include <algorithm>

namespace kiv {

void ViewsHub::Remove(Views* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

} // namespace kiv
