/*
 * Packs mode bits, function numbers and the stored address into short command texts for the shared
 * link to frame and send.
 */
#include "core/link/DirectControl.hpp"

#include "core/link/ComLink.hpp"
#include "core/objects/NumberReaders.hpp"
#include "core/model/MessageLog.hpp"

namespace kiv {

void DirectControl::SetAddressText(const std::string& text) {
    // Only the low byte is kept, so a value of 300 is stored as 44.
    DirectAddress = static_cast<std::uint8_t>(static_cast<std::uint32_t>(ReadNumberPrefix(text, true)) & 0xFF);
}

void DirectControl::SendMode(bool directControl, bool feedbackRefreshDisabled) {
    // Both flags set give 3; neither gives a 0x00 byte, which the braced string still counts.
    const char mode = static_cast<char>((directControl ? 1 : 0) | (feedbackRefreshDisabled ? 2 : 0));
    link_.SendFrame(std::string{'@', 'U', mode});
}

void DirectControl::SendDirectFunction(int n) {
    if (n < 0 || n >= kFunctions) return;
    link_.SendFrame(std::string{'@', 'D', static_cast<char>(DirectAddress), static_cast<char>(0xF8 + n)});
}

void DirectControl::Connect() { link_.SendFrame("@N"); }

void DirectControl::ResetTarget() {
    link_.Log().AddLog("Resetting target...", LogColour::Red);
    link_.SendFrame("@R");
}

} // namespace kiv
