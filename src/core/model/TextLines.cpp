#include "core/model/TextLines.hpp"

#include <cstring>

namespace kiv {

TextLines::TextLines(std::string_view bytes) : text_(bytes.substr(0, bytes.find('\x1A'))) {}

std::string_view TextLines::Next() {
    ++number_;
    lastCrLf_ = false;
    if (pos_ >= text_.size()) {
        if (pastEnd_ == 0) pastEnd_ = number_;
        return {};
    }
    // The line ends at the first LF or CR: one pass over its bytes, so reading is linear
    // in the size of the text whichever line end it uses. (Two memchr calls a line, one
    // for each end, cost more than the pass over a line of a project file.)
    const char* const begin = text_.data() + pos_;
    const char* const last = text_.data() + text_.size();
    const char* at = begin;
    while (at != last && *at != '\n' && *at != '\r') ++at;
    const std::string_view line(begin, static_cast<std::size_t>(at - begin));
    pos_ += line.size() + 1;
    lastCrLf_ = at != last && *at == '\r' && at + 1 != last && at[1] == '\n';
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
