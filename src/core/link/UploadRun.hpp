// The upload taken one exchange at a time. Each Step() sends at most one frame and says
// how long the caller lets pass before the next (the pause after an acknowledged frame,
// or what is left of the port's settling), so the window can run the upload from its
// event loop and stay answerable between frames, and a Cancel takes effect after the
// frame in flight. Uploader::UploadImage runs the same steps to their end, sleeping.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/link/Uploader.hpp"

namespace kiv {

class ComLink;

inline constexpr const char* kUploadCancelledLine = "Upload cancelled: the controller holds no complete program";

class UploadRun {
public:
    UploadRun(ComLink& link, std::string path);
    // The same with the image already in memory (its first 5120 bytes; a shorter one ends
    // the run as a short file does, with `shown` as the file's name in the message).
    UploadRun(ComLink& link, std::string shown, std::string image);

    // One step; returns the milliseconds to let pass before the next. Nothing is done
    // once the run is over.
    int Step();
    bool Over() const { return phase_ == Phase::Over; }
    // Meaningful once the run is over.
    UploadResult Result() const { return result_; }
    // None until the controller took the mode and the progress bar appears; then the
    // acknowledged half pages, 0..kProgressMax.
    std::optional<int> Progress() const { return progress_; }

    // Stops the upload at the next step: no more pages, the controller is reset as at
    // the end of an upload, since what it holds now is part of a program, and the log
    // says so in red. Without effect once the run is over.
    void Cancel();
    bool Cancelled() const { return cancelled_; }

private:
    enum class Phase { Start, Mode, FirstHalf, SecondHalf, Commit, Reset, Over };

    // Sends one untraced frame; false (and the red line) when it was not acknowledged.
    bool Exchange(std::string_view text);
    int Fail(UploadResult result);
    void ResetTarget();

    ComLink& link_;
    std::string path_;
    std::optional<std::string> given_; // the image handed over in memory, if any
    std::string image_;
    Phase phase_ = Phase::Start;
    UploadResult result_ = UploadResult::Done;
    std::optional<int> progress_;
    int page_ = 0;
    bool cancelled_ = false;
};

} // namespace kiv
