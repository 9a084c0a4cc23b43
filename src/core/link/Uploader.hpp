// Sends the compiled controller image: the controller is put into direct-control mode,
// the 5120 bytes go out as 80 pages of two 32-byte halves into its page buffer, each
// page is committed to program memory with "@E", and the controller is reset at the
// end. Every frame must be acknowledged, and each acknowledged frame is followed by a
// pause in which the controller does its work.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kiv {

class ComLink;
class UploadRun;

// A reply of at least 10 bytes with "OK" at bytes 2 and 3.
bool Acknowledged(std::string_view reply);

enum class UploadResult { Done, CommunicationError, ImageUnreadable, Cancelled };

class Uploader {
public:
    static constexpr int kPages = 80;
    static constexpr int kHalf = 32;
    static constexpr int kPageSize = 2 * kHalf;
    static constexpr int kImageSize = kPages * kPageSize; // 5120
    static constexpr std::uint16_t kFirstPage = 0x0400;
    static constexpr std::uint16_t kFirstHalfBuffer = 0x0140;
    static constexpr std::uint16_t kSecondHalfBuffer = 0x0160;
    static constexpr int kPauseMs = 100;
    static constexpr int kProgressMax = 2 * kPages; // 160

    // Called with 0 when the progress bar appears, then with 1..160 after each
    // acknowledged half page.
    using Progress = std::function<void(int value)>;

    explicit Uploader(ComLink& link) : link_(link) {}

    // Uploads the image file at `path` to its end, sleeping on the link's clock between
    // the steps of an UploadRun (the caller hides the progress bar afterwards, whatever
    // the outcome). An unreadable or short file ends it with a message box.
    UploadResult UploadImage(const std::string& path, const Progress& progress = {});
    // The same with the image already in memory (its first 5120 bytes; a shorter one ends
    // it as a short file does, with `shown` as the file's name in the message).
    UploadResult UploadBytes(const std::string& image, const Progress& progress = {},
                             const std::string& shown = {});

private:
    UploadResult Run(UploadRun run, const Progress& progress);

    ComLink& link_;
};

// The message box text for an image file that cannot be read or is too short.
std::string ImageUnreadableText(const std::string& path);

} // namespace kiv
