// Names as the window shows them. A name read from a file can be megabytes long: the
// window system refuses a caption of that size, and lists and labels of it take a minute
// to lay out.
#pragma once

#include <cstddef>
#include <string>

namespace kiv {

inline constexpr std::size_t kShownNameMax = 256;

// The (Windows-1251) name whole up to kShownNameMax bytes; a longer one cut there and
// ended with an ellipsis. The project always keeps the whole name.
std::string ShownName(const std::string& cp1251);

} // namespace kiv
