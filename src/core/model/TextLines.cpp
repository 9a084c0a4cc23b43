#include "core/model/TextLines.hpp"

#include <algorithm>
#include <cstring>

namespace kiv {

TextLines::TextLines(std::string_view bytes) : text_(bytes.substr(0, bytes.find('\x1A'))) {}

std::size_t TextLines::NextOf(char c, std::size_t& cached) const {
    const void* found = std::memchr(text_.data() + pos_, c, text_.size() - pos_);
    cached = found ? static_cast<std::size_t>(static_cast<const char*>(found) - text_.data()) : text_.size();
    return cached;
}

std::string_view TextLines::Next() {
    ++number_;
    lastCrLf_ = false;
    if (pos_ >= text_.size()) {
        if (pastEnd_ == 0) pastEnd_ = number_;
        return {};
    }
    // The line ends at the first LF or CR. memchr finds each at the speed of the library,
    // where a loop over the bytes (or find_first_of, which searches its set once per
    // byte) took most of the time of loading a project.
    if (!lfKnown_ || lf_ < pos_) NextOf('\n', lf_), lfKnown_ = true;
    if (!crKnown_ || cr_ < pos_) NextOf('\r', cr_), crKnown_ = true;
    const std::size_t end = std::min(lf_, cr_);
    const std::string_view line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    lastCrLf_ = end == cr_ && end + 1 == lf_;
    if (lastCrLf_) ++pos_; // CR LF is one line end
    return line;
}

bool TextLines::Skip(std::string_view lines, int count) {
    if (pos_ >= text_.size() || text_.size() - pos_ < lines.size() || lines.empty()) return false;
    const char* at = text_.data() + pos_;
    // The last byte first: text laid out otherwise rarely has a line end just there.
    if (at[lines.size() - 1] != lines.back() || std::memcmp(at, lines.data(), lines.size()) != 0) return false;
    pos_ += lines.size();
    number_ += count;
    lastCrLf_ = true;
    return true;
}

} // namespace kiv
