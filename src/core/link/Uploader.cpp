/*
 * Drives an upload to its end by stepping the run, reporting progress and sleeping for as long as
 * each step asks.
 */
#include "core/link/Uploader.hpp"

#include "core/link/ComLink.hpp"
#include "core/link/UploadRun.hpp"
#include "core/model/Cp1251.hpp"

namespace kiv {

bool Acknowledged(std::string_view reply) {
    // The length test comes first, so the two bytes are read only when they exist.
    return reply.size() >= 10 && reply[2] == 'O' && reply[3] == 'K';
}

std::string ImageUnreadableText(const std::string& path) {
    // The path is in the file system's encoding (UTF-8); messages are Windows-1251.
    return "Cannot read the controller image " + Cp1251(path);
}

UploadResult Uploader::UploadImage(const std::string& path, const Progress& progress) {
    return Run(UploadRun(link_, path), progress);
}

UploadResult Uploader::UploadBytes(const std::string& image, const Progress& progress, const std::string& shown) {
    return Run(UploadRun(link_, shown, image), progress);
}

UploadResult Uploader::Run(UploadRun run, const Progress& progress) {
    // Held for the whole run, including the pauses between frames.
    ComLink::BusyScope busy(link_);
    std::optional<int> shown;
    while (!run.Over()) {
        const int wait = run.Step();
        // A commit step leaves the progress as it was, so it causes no second callback with the
        // same value.
        if (run.Progress() != shown) {
            shown = run.Progress();
            if (progress && shown) progress(*shown);
        }
        // The last step needs no pause after it.
        if (!run.Over()) link_.Clock().SleepMs(wait);
    }
    return run.Result();
}

} // namespace kiv
