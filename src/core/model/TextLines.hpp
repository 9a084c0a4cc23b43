// Splits the bytes of a text file into lines the way the program's text files are read:
// a line ends at CR LF, at a lone LF or at a lone CR; a byte 0x1A ends the file; reading
// past the end gives empty lines rather than an error.
#pragma once

#include <cstddef>
#include <string_view>

namespace kiv {

class TextLines {
  public:
    // `bytes` must outlive the lines handed out; they are views into it.
    explicit TextLines(std::string_view bytes);

    // The next line without its ending; empty once the text is used up.
    std::string_view Next();

    // When the text goes on with exactly `lines` (`count` whole lines, each ending in
    // CR LF and holding no other CR or LF), takes them as `count` calls of Next would
    // and says true; otherwise takes nothing.
    bool Skip(std::string_view lines, int count);

    // Whether the line taken last ended in CR LF (Skip's lines do).
    bool LastEndedInCrLf() const { return lastCrLf_; }

    // The 1-based number of the line Next last gave; once past the end, the number of the
    // first line that is not there, so a reader stopping there names where the text ends.
    int Number() const { return pastEnd_ > 0 ? pastEnd_ : number_; }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
    bool lastCrLf_ = false;
    int number_ = 0;
    int pastEnd_ = 0;
};

} // namespace kiv
