/*
 * Turns a WindowState into the text of the window file and back, and keeps the list of recent
 * projects in order. Reading goes from ReadWholeFile to ParseWindowState, which checks each value
 * by itself; writing builds the whole text first and hands it to WriteFileAtomically. The parser,
 * the writer and AddRecent share Storable, so a path that would break the line format is refused
 * in each of them.
 */
#include "core/shell/WindowState.hpp"

#include <algorithm>
#include <charconv>

#include "core/model/FileAccess.hpp"
#include "core/model/KivError.hpp"
#include "core/shell/Language.hpp"

namespace kiv {
namespace {

// Far beyond any desktop, and small enough that sums of them never overflow.
constexpr int kMaxCoordinate = 100000;

// The whole text must be the number: "12" gives 12, while an empty text, "12px", " 12", "+12" or a
// value too large for int gives none. Both bounds are allowed values.
std::optional<int> Number(std::string_view text, int low, int high) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

bool Storable(const std::string& path) {
    return !path.empty() && path.find_first_of("\r\n") == std::string::npos;
}

} // namespace

WindowState ParseWindowState(std::string_view bytes) {
    WindowState state;
    std::optional<int> left, top, width, height;
    for (const std::string& line : SplitTextLines(bytes)) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        // Both views point into `line`, so a path is copied into a string of its own before it is
        // kept.
        const std::string_view key(line.data(), eq);
        const std::string_view value(line.data() + eq + 1, line.size() - eq - 1);
        if (key == "LEFT") left = Number(value, -kMaxCoordinate, kMaxCoordinate);
        else if (key == "TOP") top = Number(value, -kMaxCoordinate, kMaxCoordinate);
        else if (key == "WIDTH") width = Number(value, 1, kMaxCoordinate);
        else if (key == "HEIGHT") height = Number(value, 1, kMaxCoordinate);
        else if (key == "MAXIMIZED") state.maximised = Number(value, 0, 1).value_or(0) == 1;
        else if (key == "LOG") state.logHeight = Number(value, 0, kMaxCoordinate).value_or(0);
        else if (key == "RECENT" && state.recent.size() < kRecentMax) {
            const std::string path(value);
            if (Storable(path) && std::find(state.recent.begin(), state.recent.end(), path) == state.recent.end())
                state.recent.push_back(path);
        }
    }
    // The place needs its four numbers together: WIDTH=0 is refused, and LEFT, TOP and HEIGHT are
    // then dropped with it.
    if (left && top && width && height) state.place = WindowRect{*left, *top, *width, *height};
    return state;
}

std::string WindowStateText(const WindowState& state) {
    std::string text = "[WINDOW]\r\n";
    const auto line = [&text](const char* key, const std::string& value) {
        text += key;
        text += '=';
        text += value;
        text += "\r\n";
    };
    if (state.place) {
        line("LEFT", std::to_string(state.place->left));
        line("TOP", std::to_string(state.place->top));
        line("WIDTH", std::to_string(state.place->width));
        line("HEIGHT", std::to_string(state.place->height));
    }
    line("MAXIMIZED", state.maximised ? "1" : "0");
    line("LOG", std::to_string(state.logHeight));
    std::size_t kept = 0;
    // kept++ runs just for storable paths, so a refused one does not use up one of the kRecentMax
    // places.
    for (const std::string& path : state.recent)
        if (Storable(path) && kept++ < kRecentMax) line("RECENT", path);
    return text + "[END]\r\n";
}

WindowState ReadWindowState(const std::string& path) {
    try {
        return ParseWindowState(ReadWholeFile(path));
    } catch (const KivError&) {
        return {};
    }
}

void WriteWindowState(const WindowState& state, const std::string& path) {
    WriteFileAtomically(path, WindowStateText(state));
}

void AddRecent(std::vector<std::string>& recent, const std::string& path) {
    if (!Storable(path)) return;
    // Removing first moves a known path up without leaving a duplicate: a, b, c with c added
    // becomes c, a, b.
    RemoveRecent(recent, path);
    recent.insert(recent.begin(), path);
    if (recent.size() > kRecentMax) recent.resize(kRecentMax);
}

void RemoveRecent(std::vector<std::string>& recent, const std::string& path) {
    recent.erase(std::remove(recent.begin(), recent.end(), path), recent.end());
}

} // namespace kiv
