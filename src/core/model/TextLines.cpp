#include "core/model/TextLines.hpp"

namespace kiv {

TextLines::TextLines(std::string_view bytes) : text_(bytes.substr(0, bytes.find('\x1A'))) {}

std::string_view TextLines::Next() {
    ++number_;
    if (pos_ >= text_.size()) {
        if (pastEnd_ == 0) pastEnd_ = number_;
        return {};
    }
    // A plain scan: find_first_of with a two-byte set searches the set once per byte.
    std::size_t end = pos_;
    while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n')
        ++end;
    const std::string_view line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    if (end < text_.size() && text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    return line;
}

} // namespace kiv
