#include "core/link/Uploader.hpp"

#include <optional>

#include "core/link/ComLink.hpp"
#include "core/model/Cp1251.hpp"
#include "core/model/FileAccess.hpp"
#include "core/model/Views.hpp"
#include "core/model/MessageLog.hpp"

namespace kiv {
namespace {

std::string Be16(std::uint16_t value) {
    return {static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)};
}

// The first 5120 bytes of the file; nothing when it cannot be opened or is shorter.
std::optional<std::string> ReadImage(const std::string& path) {
    std::string image;
    try {
        image = ReadWholeFile(path);
    } catch (const KivError&) {
        return std::nullopt;
    }
    if (image.size() < static_cast<std::size_t>(Uploader::kImageSize)) return std::nullopt;
    image.resize(Uploader::kImageSize);
    return image;
}

} // namespace

bool Acknowledged(const std::string& reply) {
    return reply.size() >= 10 && reply[2] == 'O' && reply[3] == 'K';
}

std::string ImageUnreadableText(const std::string& path) {
    // The path is in the file system's encoding (UTF-8); messages are Windows-1251.
    return "Cannot read the controller image " + Cp1251(path);
}

bool Uploader::Exchange(const std::string& text) {
    link_.QuietNextFrame = true;
    link_.SendFrame(text);
    if (!Acknowledged(link_.LastReply())) {
        link_.Log().AddLog("Communication Error!", LogColour::Red);
        return false;
    }
    link_.Clock().SleepMs(kPauseMs);
    return true;
}

bool Uploader::SendHalf(std::uint16_t buffer, const std::string& bytes) {
    return Exchange("@O" + Be16(buffer) + static_cast<char>(kHalf) + bytes);
}

UploadResult Uploader::UploadImage(const std::string& path, const Progress& progress) {
    return Upload(ReadImage(path), path, progress);
}

UploadResult Uploader::UploadBytes(const std::string& image, const Progress& progress, const std::string& shown) {
    if (image.size() < static_cast<std::size_t>(kImageSize)) return Upload(std::nullopt, shown, progress);
    return Upload(image.substr(0, kImageSize), shown, progress);
}

UploadResult Uploader::Upload(const std::optional<std::string>& image, const std::string& shown,
                              const Progress& progress) {
    ComLink::BusyScope busy(link_);
    auto report = [&](int value) {
        if (progress) progress(value);
    };
    link_.Log().AddLog("Stopping F_UPADTE Proces...", LogColour::Black);
    if (!Exchange(std::string{'@', 'U', '\x01'})) return UploadResult::CommunicationError;
    report(0);

    if (!image) {
        link_.GetViews().ShowMessage(ImageUnreadableText(shown));
        return UploadResult::ImageUnreadable;
    }

    int step = 0;
    std::uint16_t page = kFirstPage;
    for (int k = 0; k < kPages; ++k, page = static_cast<std::uint16_t>(page + kPageSize)) {
        const std::size_t at = static_cast<std::size_t>(k) * kPageSize;
        if (!SendHalf(kFirstHalfBuffer, image->substr(at, kHalf))) return UploadResult::CommunicationError;
        report(++step);
        if (!SendHalf(kSecondHalfBuffer, image->substr(at + kHalf, kHalf))) return UploadResult::CommunicationError;
        report(++step);
        if (!Exchange("@E" + Be16(page))) return UploadResult::CommunicationError;
    }

    link_.Log().AddLog("Resetting target...", LogColour::Red);
    link_.QuietNextFrame = true;
    link_.SendFrame("@R");
    return UploadResult::Done;
}

} // namespace kiv
