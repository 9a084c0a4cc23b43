// Reads a controller image back into text: the modules polled, the DCC address of each
// device slot, the LED groups, the directory and every function's terms, so that a user
// can see what the controller will run. Every pointer in the image is checked before
// it is followed, since the bytes may come from any file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kiv {

// Lines of plain ASCII text; `image` must hold exactly ControllerImage::kSize bytes
// (an empty result otherwise).
std::vector<std::string> DumpImage(std::string_view image);

} // namespace kiv
