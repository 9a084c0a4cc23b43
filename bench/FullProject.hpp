// The largest projects, shared by the benchmarks: the busiest logic a project can hold
// (every function slot but the two timers in use, each with eight terms over keys,
// timers and other functions, lower and higher slots alike), and every table full.
#pragma once

#include <string>

#include "core/logic/Functions.hpp"
#include "core/model/Cp1251.hpp"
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

inline std::string LongName(const char* utf8, int n) { return Cp1251(utf8) + " " + std::to_string(n); }

// Every slot of every saved table in use, with long Cyrillic names: the largest file
// the program can write.
inline Project FullProject() {
    Project p;
    p.ProjectName = LongName("Узловая станция с депо и горкой", 1);
    for (int i = 0; i < kFeedbackSlots; ++i)
        p.FeedBacks[i] =
            fb{std::uint8_t(i / 8), LongName("Датчик занятости блок-участка", i), std::uint8_t(i % 8), true};
    for (int i = 0; i < kKeySlots; ++i)
        p.Keys[i] = kbd{std::uint8_t(i), LongName("Кнопка маршрутного набора", i), true};
    for (int d = 0; d < kDeviceSlots; ++d) {
        if (d % 2) {
            p.Turnouts[d] =
                dccts{std::uint8_t(128 + d), LongName("Стрелочный перевод горловины", d), true, {}};
            p.Turnouts[d].fname.fill(LongName("Положение плюс", d));
        } else {
            p.Signals[d] = dccs{128 + d, 3, true, LongName("Входной светофор чётного пути", d), {}};
            p.Signals[d].fname.fill(LongName("Жёлтый мигающий", d));
        }
    }
    for (int i = 0; i < kLedSlots; ++i)
        p.Indicators[i] = ld{std::uint8_t(i),
                             LongName("Маршрут приёма", i / 8),
                             LongName("Контроль занятости", i),
                             true,
                             true,
                             i % 8 == 0,
                             {i, i + 1, i + 2, i + 3, i + 4, i + 5, i + 6, -1}};
    for (int s = 0; s < kFuncSlots; ++s) {
        p.Funcs[s].used = true;
        p.Funcs[s].name = LongName("Функция включения выхода", s);
        for (int k = 0; k < kStoredTerms; ++k) {
            p.Funcs[s].oper[k] = k % 6;
            p.Funcs[s].index[k] = (s * 7 + k) % 384;
        }
    }
    for (int i = 0; i < kPanelLedSlots; ++i)
        p.PanelLeds[i] =
            pl{true,     i % kPanelCols, i / kPanelCols, i % kLedSlots, LongName("Контроль занятости", i),
               1 + i % 8};
    for (int i = 0; i < kPanelKeySlots; ++i)
        p.PanelKeys[i] =
            pb{true, i % kPanelCols, 20 + i / kPanelCols, i, LongName("Кнопка маршрутного набора", i)};
    return p;
}

} // namespace kiv::bench
