// Random projects for the tests that hold the two machines together: shaped as the
// editor stores them, or as hand-edited files may hold them.
#pragma once

#include <array>
#include <random>
#include <string>
#include <vector>

#include "core/logic/Functions.hpp"
#include "core/logic/LogicFixtures.hpp"
#include "core/model/Project.hpp"

namespace kiv::logictest {

class Generator {
public:
    explicit Generator(unsigned seed) : random_(seed) {}

    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(int percent) { return Int(0, 99) < percent; }

    // Feedbacks on up to seven modules registered in random order, keys, a few devices,
    // and functions as the editor builds them: "=" or "=NOT" first, then AND, OR, AND NOT,
    // OR NOT over existing inputs and the two timers; now and then a row left at "Set...".
    Project EditorShaped() {
        Project p;
        p.NewProject();
        AddInputs(p, 7, 31);
        for (int d = 0; d < 4; ++d) AddSignal(p, Int(0, 31), Int(128, 191), "S");
        const int functions = Int(1, 40);
        for (int i = 0; i < functions; ++i) {
            const int slot = Int(0, kFuncSlots - 1);
            if (Project::IsTimer(slot)) continue;
            funcs& f = p.Funcs[slot];
            f.used = true;
            f.name = "f";
            const int terms = Int(0, kEvalTerms);
            for (int k = 0; k < terms; ++k) {
                f.oper[k] = k == 0 ? (Chance(50) ? kOpAssign : kOpAssignNot)
                                   : std::array{kOpAnd, kOpOr, kOpAndNot, kOpOrNot}[Int(0, 3)];
                // Timers only where the compiler takes them, as a user who compiles does.
                f.index[k] = Chance(10) ? -1 : EditorInput(p, k < 4);
            }
        }
        return p;
    }

    // Anything a file can hold in the tables the functions read: any codes, any
    // references, gaps, all twelve terms, modules left registered without feedbacks,
    // function operands of any slot.
    Project Hostile() {
        Project p;
        p.NewProject();
        if (Chance(20)) p.RegisterFbModule(Int(0, 40)); // its feedbacks went away before the others came
        AddInputs(p, Chance(80) ? 7 : 8, Chance(80) ? 31 : 40);
        for (fb& f : p.FeedBacks)
            if (f.used && Chance(10)) f.used = false; // deleted: its module stays registered
        const int functions = Int(1, 16);
        for (int i = 0; i < functions; ++i) {
            funcs& f = p.Funcs[Int(0, kFuncSlots - 1)];
            f.used = Chance(95);
            for (int k = 0; k < kStoredTerms; ++k) {
                static constexpr int kCodes[] = {0, 1, 2, 128, 129, 130, 3, 131, -1, 255, 258};
                f.oper[k] = Chance(90) ? kCodes[Int(0, 5)] : kCodes[Int(0, 10)];
                const int kind = Int(0, 99);
                f.index[k] = kind < 35   ? -1
                             : kind < 65 ? Int(0, 63)
                             : kind < 92 ? Int(64, 127)
                             : kind < 96 ? (Chance(50) ? 382 : 383)
                             : kind < 98 ? Int(128, 383)
                                         : (Chance(50) ? Int(384, 600) : Int(-50, -2));
            }
        }
        return p;
    }

    std::mt19937& Random() { return random_; }

private:
    void AddInputs(Project& p, int maxModules, int maxAddress) {
        std::vector<int> addresses;
        const int modules = Int(0, maxModules);
        for (int m = 0; m < modules; ++m) addresses.push_back(Int(0, maxAddress));
        const int feedbacks = addresses.empty() ? 0 : Int(1, 40);
        for (int i = 0; i < feedbacks; ++i) {
            const int slot = Int(0, kFeedbackSlots - 1);
            if (p.FeedBacks[slot].used) continue;
            const int adr = addresses[static_cast<std::size_t>(Int(0, static_cast<int>(addresses.size()) - 1))];
            const int bit = Int(0, 7);
            bool taken = false;
            for (const fb& f : p.FeedBacks) taken = taken || (f.used && f.adr == adr && f.bit == bit);
            if (!taken) AddFeedback(p, slot, adr, bit, "fb" + std::to_string(slot));
        }
        const int keys = Int(0, 20);
        for (int i = 0; i < keys; ++i) AddKey(p, Int(0, kKeySlots - 1), "k");
    }

    int EditorInput(const Project& p, bool timers) {
        for (int tries = 0; tries < 20; ++tries) {
            const int kind = Int(0, timers ? 9 : 7);
            if (kind < 4) {
                const int slot = Int(0, kFeedbackSlots - 1);
                if (p.FeedBacks[slot].used) return p.FeedbackRef(slot);
            } else if (kind < 8) {
                const int key = Int(0, kKeySlots - 1);
                if (p.Keys[key].used) return kKeyRefBase + key;
            } else {
                return kFuncRefBase + (kind == 8 ? kTimer1Slot : kTimer2Slot);
            }
        }
        return kKeyRefBase;
    }

    std::mt19937 random_;
};

} // namespace kiv::logictest
