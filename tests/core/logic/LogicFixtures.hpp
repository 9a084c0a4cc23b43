// Small projects and helpers shared by the logic tests.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/model/Project.hpp"
#include "core/model/MessageLog.hpp"
#include "support/TempDir.hpp"

namespace kiv::logictest {

// Image bytes and function codes as plain numbers, so that a failure prints them readably.
using Bytes = std::vector<int>;

struct Term {
    int oper;
    int ref;
};

// Makes `slot` a used function named `name` with these terms; the rest stay empty.
inline void SetFunction(Project& p, int slot, std::initializer_list<Term> terms, const std::string& name = "f") {
    funcs& f = p.Funcs[slot];
    f = funcs{};
    f.used = true;
    f.name = name;
    f.oper.fill(0);
    f.index.fill(-1);
    int k = 0;
    for (const Term& t : terms) {
        f.oper[k] = t.oper;
        f.index[k] = t.ref;
        ++k;
    }
}

inline void AddFeedback(Project& p, int slot, int adr, int bit, const std::string& name) {
    p.FeedBacks[slot] = fb{static_cast<std::uint8_t>(adr), name, static_cast<std::uint8_t>(bit), true};
    p.RegisterFbModule(adr);
}

inline void AddKey(Project& p, int number, const std::string& name = "k") {
    p.Keys[number] = kbd{static_cast<std::uint8_t>(number), name, true};
}

inline void AddSignal(Project& p, int slot, int adr, const std::string& name) {
    p.Signals[slot].used = true;
    p.Signals[slot].adr = adr;
    p.Signals[slot].name = name;
}

inline void AddTurnout(Project& p, int slot, int adr, const std::string& name) {
    p.Turnouts[slot].used = true;
    p.Turnouts[slot].adr = static_cast<std::uint8_t>(adr);
    p.Turnouts[slot].name = name;
}

// LEDs `members` form one group; the first is the group's first LED.
inline void AddLedGroup(Project& p, std::initializer_list<int> members, const std::string& block = "b") {
    bool first = true;
    for (int j : members) {
        ld& led = p.Indicators[j];
        led.used = true;
        led.adr = static_cast<std::uint8_t>(j);
        led.bname = block;
        led.name = "L" + std::to_string(j);
        led.paired = true;
        led.first = first;
        first = false;
        led.pair.fill(-1);
        int i = 0;
        for (int other : members)
            if (other != j) led.pair[i++] = other;
    }
}

// One feedback at module 1 bit 0, keys 0 and 5, a signal at 128 in device slot 0 whose
// F0 = feedback AND NOT key 5 and F1 = timer 2 OR key 0.
inline Project WorkedExampleOne() {
    Project p;
    p.NewProject();
    AddFeedback(p, 0, 1, 0, "B12");
    AddKey(p, 0);
    AddKey(p, 5);
    AddSignal(p, 0, 128, "S1");
    SetFunction(p, 0, {{0, 0}, {129, 69}});
    SetFunction(p, 1, {{0, 383}, {2, 64}});
    return p;
}

// A turnout at 130 in device slot 0; LEDs 0..2 in one group; LED 1's function =
// key 0 AND key 1 OR NOT timer 1.
inline Project WorkedExampleTwo() {
    Project p;
    p.NewProject();
    AddTurnout(p, 0, 130, "T1");
    AddLedGroup(p, {0, 1, 2});
    SetFunction(p, 257, {{0, 64}, {1, 65}, {130, 382}});
    return p;
}

// Log lines as they are added, without time stamps.
struct LogLines {
    std::vector<std::pair<std::string, LogColour>> lines;
    MessageLog log{[] { return std::string("12:00:00"); }};
    LogLines() {
        log.OnLine([this](std::string_view text, LogColour colour) { lines.emplace_back(text, colour); });
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& l : lines) texts.push_back(l.first);
        return texts;
    }
    bool Has(const std::string& text, LogColour colour) const {
        for (const auto& l : lines)
            if (l.first == text && l.second == colour) return true;
        return false;
    }
};

// A fresh empty working folder for the life of the object: the compiler writes its files
// into the current folder.
class TempWorkDir {
public:
    TempWorkDir() : old_(std::filesystem::current_path()) { std::filesystem::current_path(dir_.path()); }
    ~TempWorkDir() { std::filesystem::current_path(old_); }
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;

private:
    std::filesystem::path old_;
    test::TempDir dir_; // removed after the destructor has left it
};

} // namespace kiv::logictest
