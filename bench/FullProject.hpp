// The busiest logic a project can hold, shared by the benchmarks: every function slot
// but the two timers in use, each with eight terms over keys, timers and other
// functions, lower and higher slots alike.
#pragma once

#include <string>

#include "core/logic/Functions.hpp"
#include "core/model/Project.hpp"

namespace kiv::bench {

inline void FillAllFunctions(Project& p) {
    constexpr int kOps[] = {kOpAssign, kOpAnd, kOpOr, kOpAndNot, kOpOrNot, kOpAnd, kOpOr, kOpAndNot};
    for (int s = 0; s < kFuncSlots; ++s) {
        if (Project::IsTimer(s)) continue;
        funcs& f = p.Funcs[s];
        f.used = true;
        f.name = "f" + std::to_string(s);
        for (int k = 0; k < kEvalTerms; ++k) {
            f.oper[k] = kOps[k];
            f.index[k] = k % 2 == 0 ? kKeyRefBase + (s + k) % kKeySlots : kFuncRefBase + (s * 7 + k * 13) % kFuncSlots;
        }
    }
}

} // namespace kiv::bench
