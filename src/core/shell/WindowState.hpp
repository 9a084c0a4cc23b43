// The program's own memory of its window, beside the settings file: where the main
// window stood and how large it was, whether it was maximised, how high the log was, and
// the projects opened or saved last. Kept in "window.cfg" in the working folder, so the
// settings file keeps exactly its designed lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kiv {

inline constexpr const char* kWindowFile = "window.cfg";
// How many recent projects File > Recent Projects offers.
inline constexpr std::size_t kRecentMax = 8;

struct WindowRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const WindowRect&) const = default;
};

struct WindowState {
    // The window's normal (not maximised) place and size; none: never saved, or a line of
    // it unreadable, and the window opens at its designed size.
    std::optional<WindowRect> place;
    bool maximised = false;
    int logHeight = 0; // 0: the designed height
    // Full paths (the file system's bytes), the newest first, no two alike, at most
    // kRecentMax.
    std::vector<std::string> recent;
    bool operator==(const WindowState&) const = default;
};

// "[WINDOW]", then "KEY=value" lines (LEFT, TOP, WIDTH, HEIGHT, MAXIMIZED, LOG, one RECENT
// per project), then "[END]"; lines end in CR LF. Reading takes what it understands and
// passes over the rest: a number out of range or not a number is left at its default,
// never used.
WindowState ParseWindowState(std::string_view bytes);
std::string WindowStateText(const WindowState& state);

// The state kept at `path`; the defaults when there is none or it cannot be read: a
// forgotten window is no failure worth a message.
WindowState ReadWindowState(const std::string& path);
// Writes it through a temporary file; throws KivError with the platform's error.
void WriteWindowState(const WindowState& state, const std::string& path);

// `path` becomes the newest recent project (moved up when it was there already); the
// oldest beyond kRecentMax drops off. A path no line can hold (empty, or with CR or LF)
// is not kept.
void AddRecent(std::vector<std::string>& recent, const std::string& path);
void RemoveRecent(std::vector<std::string>& recent, const std::string& path);

} // namespace kiv
