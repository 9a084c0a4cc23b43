/*
 * Builds the port list and finds the entry a typed name stands for.
 */
#include "core/link/PortChoices.hpp"

#include <algorithm>

namespace kiv {
namespace {

// Bytes outside a to z pass unchanged, whatever the locale.
char FoldAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameIgnoringAsciiCase(const std::string& a, const std::string& b) {
    // Giving both ends makes strings of different length unequal, so "COM1" does not match
    // "COM10".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

int IndexOf(const std::vector<std::string>& items, auto same) {
    const auto at = std::find_if(items.begin(), items.end(), same);
    return at == items.end() ? -1 : static_cast<int>(at - items.begin());
}

} // namespace

std::vector<std::string> PortChoices(const std::vector<std::string>& systemOrder) {
    // The simulated port is added after the reversal, which keeps it last even when the system
    // reports no ports.
    std::vector<std::string> items(systemOrder.rbegin(), systemOrder.rend());
    items.emplace_back(kSimPortName);
    return items;
}

int MatchPortChoice(const std::vector<std::string>& items, const std::string& typed) {
    // A full exact pass comes first, so an earlier entry differing only in case cannot win over
    // the exact spelling.
    const int exact = IndexOf(items, [&](const std::string& item) { return item == typed; });
    if (exact >= 0) return exact;
    return IndexOf(items, [&](const std::string& item) { return SameIgnoringAsciiCase(item, typed); });
}

} // namespace kiv
