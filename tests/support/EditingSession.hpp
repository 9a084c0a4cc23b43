// Random editing through the editors, as a user clicks them: feedbacks, keys, devices,
// indicator blocks and functions created, edited, stored, cleared and deleted. Tests of
// what must hold after any such sequence share these steps.
#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/logic/FunctionEditor.hpp"
#include "core/model/MessageLog.hpp"
#include "core/model/Project.hpp"
#include "core/objects/DeviceEditor.hpp"
#include "core/objects/FeedbackEditor.hpp"
#include "core/objects/IndicatorEditor.hpp"
#include "core/objects/KeyEditor.hpp"
#include "support/RecordingViews.hpp"

namespace kiv::test {

// Names chosen from a small pool, so that feedbacks, keys and devices share names and
// lookups by name meet duplicates; one holds a line break as a paste brings it.
inline const std::vector<std::string> kEditingNames = {"A", "B", "C", "D", "k1", "k2", "Track 1\nTrack 2", "E"};

class EditingSteps {
public:
    explicit EditingSteps(std::uint32_t seed) : rnd_(seed) {}

    Project p;
    // The program-wide aspect table the device editor reads.
    AspectTable& Aspects() { return aspects_; }

    // One user action; true when it edited a function.
    bool Step() {
        switch (Pick(12)) {
        case 0:
        case 1: // a new feedback
            feedbacks_.New();
            feedbacks_.NameChanged(AnyName());
            feedbacks_.AddressChanged(std::to_string(Pick(6)));
            feedbacks_.BitClicked(Pick(4));
            feedbacks_.StoreFeedback();
            break;
        case 2: // re-address or rename a feedback
            if (!feedbacks_.Open(UsedName(p.FeedBacks))) break;
            if (Pick(2)) feedbacks_.AddressChanged(std::to_string(Pick(6)));
            if (Pick(2)) feedbacks_.BitClicked(Pick(4));
            if (Pick(3) == 0) feedbacks_.NameChanged(AnyName());
            feedbacks_.StoreFeedback();
            break;
        case 3:
            feedbacks_.Delete(UsedName(p.FeedBacks));
            break;
        case 4: // a key, now and then removed again
            if (Pick(4) == 0) {
                keys_.Delete(UsedName(p.Keys));
            } else if (keys_.New()) {
                keys_.NameChanged(AnyName());
                keys_.ByteChanged(std::to_string(Pick(8)));
                keys_.BitChanged(std::to_string(Pick(8)));
                keys_.Ok();
            }
            break;
        case 5: // a device; deleting one clears its functions
            if (Pick(3) == 0) {
                devices_.Delete(UsedName(p.Signals) ? UsedName(p.Signals) : UsedName(p.Turnouts));
            } else {
                const bool signal = Pick(2) == 0;
                devices_.Choose(signal ? DeviceKind::Signal : DeviceKind::Turnout);
                if (devices_.CreateDevice() == DeviceKind::Signal) {
                    devices_.SignalTypeChanged(Pick(kAspectTypes), "t");
                    devices_.SignalNameChanged(AnyName());
                    devices_.StoreSignal();
                } else if (devices_.Choice() == DeviceKind::Turnout) {
                    devices_.TurnoutNameChanged(AnyName());
                    devices_.StoreTurnout();
                }
            }
            break;
        case 6: // an indicator block
            if (Pick(3) == 0) {
                std::vector<std::string> blocks;
                for (const ld& l : p.Indicators)
                    if (l.used && l.first) blocks.push_back(l.bname);
                if (!blocks.empty()) leds_.Delete(blocks[static_cast<std::size_t>(Pick(static_cast<int>(blocks.size())))]);
            } else {
                leds_.TypeChosen(1 + Pick(3));
                if (leds_.PrepareBlock()) {
                    leds_.LedNameChanged(0, AnyName());
                    leds_.StoreBlock();
                }
            }
            break;
        default:
            EditFunction();
            return true;
        }
        return false;
    }

protected:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rnd_); }
    const std::string& AnyName() {
        return kEditingNames[static_cast<std::size_t>(Pick(static_cast<int>(kEditingNames.size())))];
    }

    template <typename Table>
    std::optional<std::string> UsedName(const Table& table) {
        std::vector<std::string> names;
        for (const auto& r : table)
            if (r.used) names.push_back(r.name);
        if (names.empty()) return std::nullopt;
        return names[static_cast<std::size_t>(Pick(static_cast<int>(names.size())))];
    }

    // Opens an output's function, clicks operators and chooses inputs, then stores or
    // clears it.
    void EditFunction() {
        int slot = Pick(kFuncSlots);
        if (Project::IsTimer(slot)) slot = 0;
        functions_.OpenFunctionEditor(p, slot, FunctionOwner::Signal, "f" + std::to_string(slot));
        const int edits = Pick(8);
        for (int i = 0; i < edits; ++i) {
            // Mostly the first rows, where a function has its operands; now and then any.
            const int row = Pick(4) == 0 ? Pick(kReachableRows) : Pick(3);
            if (Pick(2)) {
                functions_.CycleOperator(row);
                continue;
            }
            functions_.SelectOperandRow(row);
            switch (Pick(5)) {
            case 0:
            case 4:
                if (auto name = UsedName(p.FeedBacks)) functions_.PickInput(*name);
                break;
            case 1:
                if (auto name = UsedName(p.Keys)) functions_.PickInput(*name);
                break;
            case 2:
                functions_.PickDefinedFunction(p, p.Funcs[kTimer1Slot + Pick(2)].name);
                break;
            default:
                functions_.PickInput(AnyName());
            }
        }
        if (Pick(6) == 0)
            functions_.ClearEditedFunction(p, views_);
        else
            functions_.StoreFunction(p, views_);
    }


    std::mt19937 rnd_;
    RecordingViews views_;
    AspectTable aspects_ = [] {
        AspectTable a;
        SetDefaultAspects(a);
        return a;
    }();
    MessageLog log_{[] { return std::string(); }};
    FeedbackEditor feedbacks_{p, views_, log_};
    KeyEditor keys_{p, views_};
    DeviceEditor devices_{p, aspects_, views_};
    IndicatorEditor leds_{p, views_};
    FunctionEditor functions_;
};

} // namespace kiv::test
