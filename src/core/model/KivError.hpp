// A failure that ends the current operation with a message box ("File not found",
// "'%s' is not a valid integer value"). It carries the exact text; the window shows it
// at the event handler, the command line prints it.
#pragma once

#include <stdexcept>
#include <string>

namespace kiv {

class KivError : public std::runtime_error {
public:
    explicit KivError(const std::string& text) : std::runtime_error(text) {}
    std::string text() const { return what(); }
};

// What an operation that ran out of memory ends with, in the window and on the command
// line alike: the failure is reported and the program goes on.
inline constexpr const char* kOutOfMemory = "Cannot allocate memory";

// The conversion error of a text that is not a whole number.
KivError NotAnInteger(const std::string& text);

} // namespace kiv
