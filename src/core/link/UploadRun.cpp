#include "core/link/UploadRun.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/link/ComLink.hpp"
#include "core/link/Frame.hpp"
#include "core/model/FileAccess.hpp"
#include "core/model/MessageLog.hpp"
#include "core/model/Views.hpp"

namespace kiv {
namespace {

// A command of the upload: "@", the letter, a 16-bit address high byte first, then
// what is appended; held in place, as an upload sends 242 of them.
class Command {
public:
    Command(char letter, std::uint16_t address)
        : bytes_{'@', letter, static_cast<char>(address >> 8), static_cast<char>(address & 0xFF)} {}
    Command& Append(char c) { return Append(std::string_view(&c, 1)); }
    // What does not fit into a frame is cut, as BuildFrame would cut it.
    Command& Append(std::string_view bytes) {
        const std::size_t n = std::min(bytes.size(), bytes_.size() - size_);
        std::memcpy(bytes_.data() + size_, bytes.data(), n);
        size_ += n;
        return *this;
    }
    std::string_view Text() const { return {bytes_.data(), size_}; }

private:
    std::array<char, kMaxCommandText> bytes_;
    std::size_t size_ = 4;
};

// The first 5120 bytes; nothing when there are fewer.
std::optional<std::string> FirstImage(std::string image) {
    if (image.size() < static_cast<std::size_t>(Uploader::kImageSize)) return std::nullopt;
    image.resize(Uploader::kImageSize);
    return image;
}

// The first 5120 bytes of the file; nothing when it cannot be opened or is shorter.
std::optional<std::string> ReadImage(const std::string& path) {
    try {
        return FirstImage(ReadWholeFile(path));
    } catch (const KivError&) {
        return std::nullopt;
    }
}

} // namespace

UploadRun::UploadRun(ComLink& link, std::string path) : link_(link), path_(std::move(path)) {}

UploadRun::UploadRun(ComLink& link, std::string shown, std::string image)
    : link_(link), path_(std::move(shown)), given_(std::move(image)) {}

bool UploadRun::Exchange(std::string_view text) {
    link_.QuietNextFrame = true;
    link_.SendFrame(text);
    if (Acknowledged(link_.LastReply())) return true;
    link_.Log().AddLog("Communication Error!", LogColour::Red);
    return false;
}

int UploadRun::Fail(UploadResult result) {
    result_ = result;
    phase_ = Phase::Over;
    return 0;
}

void UploadRun::ResetTarget() {
    link_.Log().AddLog("Resetting target...", LogColour::Red);
    link_.QuietNextFrame = true;
    link_.SendFrame("@R");
}

void UploadRun::Cancel() {
    if (phase_ != Phase::Over) cancelled_ = true;
}

int UploadRun::Step() {
    if (phase_ == Phase::Over) return 0;
    if (cancelled_) {
        // Before the first frame nothing reached the controller, so nothing needs a reset.
        if (phase_ != Phase::Start && phase_ != Phase::Mode) ResetTarget();
        link_.Log().AddLog(kUploadCancelledLine, LogColour::Red);
        return Fail(UploadResult::Cancelled);
    }
    switch (phase_) {
    case Phase::Start: {
        link_.Log().AddLog("Stopping F_UPADTE Proces...", LogColour::Black);
        phase_ = Phase::Mode;
        // Waited on the caller's terms, so a window stays answerable meanwhile.
        const int settle = link_.SettleLeftMs();
        if (settle > 0) return settle;
        return Step();
    }
    case Phase::Mode:
        if (!Exchange(std::string_view("@U\x01", 3))) return Fail(UploadResult::CommunicationError);
        progress_ = 0;
        phase_ = Phase::FirstHalf;
        return Uploader::kPauseMs;
    case Phase::FirstHalf:
    case Phase::SecondHalf: {
        if (image_.empty()) {
            const std::optional<std::string> image = given_ ? FirstImage(std::move(*given_)) : ReadImage(path_);
            if (!image) {
                link_.GetViews().ShowMessage(ImageUnreadableText(path_));
                return Fail(UploadResult::ImageUnreadable);
            }
            image_ = std::move(*image);
        }
        const bool first = phase_ == Phase::FirstHalf;
        const std::size_t at = static_cast<std::size_t>(page_) * Uploader::kPageSize + (first ? 0 : Uploader::kHalf);
        const std::uint16_t buffer = first ? Uploader::kFirstHalfBuffer : Uploader::kSecondHalfBuffer;
        const std::string_view half = std::string_view(image_).substr(at, Uploader::kHalf);
        if (!Exchange(Command('O', buffer).Append(static_cast<char>(Uploader::kHalf)).Append(half).Text()))
            return Fail(UploadResult::CommunicationError);
        progress_ = *progress_ + 1;
        phase_ = first ? Phase::SecondHalf : Phase::Commit;
        return Uploader::kPauseMs;
    }
    case Phase::Commit: {
        const auto address = static_cast<std::uint16_t>(Uploader::kFirstPage + page_ * Uploader::kPageSize);
        if (!Exchange(Command('E', address).Text())) return Fail(UploadResult::CommunicationError);
        ++page_;
        phase_ = page_ < Uploader::kPages ? Phase::FirstHalf : Phase::Reset;
        return Uploader::kPauseMs;
    }
    case Phase::Reset:
        ResetTarget();
        return Fail(UploadResult::Done);
    case Phase::Over: break;
    }
    return 0;
}

} // namespace kiv
