#include "core/logic/FunctionEditorTerms.hpp"

#include <array>
#include <string_view>

#include "core/logic/Functions.hpp"

namespace kiv {
namespace {

struct CaptionCode {
    std::string_view caption;
    int code;
};

// Inversion is bit 7; AND adds 1, OR adds 2.
constexpr std::array<CaptionCode, 8> kCaptionCodes{{
    {"=", kOpAssign},
    {"END", kOpAssign},
    {"=NOT", kOpAssignNot},
    {"NOT", kOpAssignNot},
    {"AND", kOpAnd},
    {"OR", kOpOr},
    {"AND NOT", kOpAndNot},
    {"OR NOT", kOpOrNot},
}};

} // namespace

int OperatorCodeOfText(const std::string& text) {
    for (const CaptionCode& c : kCaptionCodes)
        if (c.caption == text) return c.code;
    return kOpAssign;
}

int OperandRefOfText(const Project& p, const std::string& text) {
    int ref = -1;
    if (const int f = p.FindFeedback(text); f >= 0) ref = p.FeedbackRef(f);
    if (const int k = p.FindKey(text); k >= 0) ref = kKeyRefBase + k;
    // An indicator function (slot 256 and up) would need a reference past the last valid
    // one, so a name that only such a function carries keeps the earlier match.
    if (const int s = p.FindFunction(text); s >= 0 && s + kFuncRefBase < kRefLimit) ref = kFuncRefBase + s;
    return ref;
}

} // namespace kiv
