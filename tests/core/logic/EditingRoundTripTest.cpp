// Random editing sessions through the editors, as a user clicks them: whatever the
// sequence, saving and opening the project must give back the same functions (codes and
// the inputs they name) and the same image, and reopening a function and storing it
// without an edit must change no term; and the controller's reading of the image must
// agree with the PC evaluation of the project over random inputs.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/logic/AgreementCheck.hpp"
#include "core/logic/Compiler.hpp"
#include "core/logic/FunctionEditor.hpp"
#include "core/logic/Functions.hpp"
#include "core/logic/LogicFixtures.hpp"
#include "core/model/FileIO.hpp"
#include "core/objects/DeviceEditor.hpp"
#include "core/objects/FeedbackEditor.hpp"
#include "core/objects/FeedBack.hpp"
#include "core/objects/IndicatorEditor.hpp"
#include "core/objects/KeyEditor.hpp"
#include "support/RecordingViews.hpp"

namespace kiv {
namespace {

using test::RecordingViews;

// Names chosen from a small pool, so that feedbacks, keys and devices share names and
// lookups by name meet duplicates; one holds a line break as a paste brings it.
const std::vector<std::string> kNames = {"A", "B", "C", "D", "k1", "k2", "Track 1\nTrack 2", "E"};

class Session {
public:
    explicit Session(std::uint32_t seed) : rnd_(seed) {}

    void Run(int steps) {
        for (int i = 0; i < steps; ++i) {
            const Project before = p;
            const bool functionEdited = Step();
            if (!functionEdited) ExpectSameFeedbackInputs(before);
        }
    }

    Project p;

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rnd_); }
    const std::string& AnyName() { return kNames[static_cast<std::size_t>(Pick(static_cast<int>(kNames.size())))]; }

    template <typename Table>
    std::optional<std::string> UsedName(const Table& table) {
        std::vector<std::string> names;
        for (const auto& r : table)
            if (r.used) names.push_back(r.name);
        if (names.empty()) return std::nullopt;
        return names[static_cast<std::size_t>(Pick(static_cast<int>(names.size())))];
    }

    // The input (address * 8 + bit) that a feedback operand reads through the module
    // table, -1 when the operand reads no module.
    static int InputOf(const Project& q, int ref) {
        const int address = q.FeedbackModules[ref / 8];
        return address < 0 ? -1 : address * 8 + ref % 8;
    }

    static bool HasFeedbackAt(const Project& q, int input) {
        for (const fb& f : q.FeedBacks)
            if (f.used && f.adr * 8 + f.bit == input) return true;
        return false;
    }

    // An edit of the objects leaves every feedback operand on the input it read, or
    // clears it when that input has no feedback any more.
    void ExpectSameFeedbackInputs(const Project& before) {
        for (int s = 0; s < kFuncSlots; ++s) {
            if (Project::IsTimer(s)) continue;
            for (int k = 0; k < kStoredTerms; ++k) {
                const int was = before.Funcs[s].index[k];
                const int now = p.Funcs[s].index[k];
                if (was < 0 || was >= kKeyRefBase || !p.Funcs[s].used) continue;
                if (now < 0) {
                    EXPECT_FALSE(HasFeedbackAt(p, InputOf(before, was))) << "slot " << s << " term " << k;
                    continue;
                }
                ASSERT_LT(now, kKeyRefBase) << "slot " << s << " term " << k;
                EXPECT_EQ(InputOf(p, now), InputOf(before, was)) << "slot " << s << " term " << k;
            }
        }
    }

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

// What each used function means, one line per slot: per term its code, its reference
// and the name of the input it reads.
std::vector<std::string> Meanings(const Project& p) {
    std::vector<std::string> all;
    for (int s = 0; s < kFuncSlots; ++s) {
        const funcs& f = p.Funcs[s];
        if (!f.used) continue;
        std::string line = std::to_string(s) + " " + f.name + ":";
        for (int k = 0; k < kStoredTerms; ++k)
            line += " " + std::to_string(f.oper[k]) + "/" + std::to_string(f.index[k]) + "/" + OperandName(p, f.index[k]);
        all.push_back(line);
    }
    return all;
}

ControllerImage::Bytes Image(const Project& p) {
    logictest::LogLines lines;
    Compilation c;
    CheckAndBuild(p, lines.log, c);
    return c.image.bytes();
}

Project SavedAndOpened(const Project& p) {
    Project q;
    logictest::LogLines lines;
    RecordingViews views;
    EXPECT_TRUE(LoadProjectText(q, ProjectText(p), "x.kiv", lines.log, views));
    return q;
}

TEST(EditingRoundTrip, FunctionsAndImageSurviveSaveOpenAndAnUneditedStore) {
    int compiled = 0;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Session session(seed);
        session.Run(60);
        const Project& p = session.p;
        ASSERT_EQ(p.FeedbackModules, ModulesOf(p.FeedBacks));

        Project q = SavedAndOpened(p);
        ASSERT_EQ(Meanings(q), Meanings(p));
        ASSERT_EQ(Image(q), Image(p));

        std::mt19937 inputs(seed);
        const logictest::Agreement agreement = logictest::CheckAgreement(p, inputs);
        compiled += agreement.compiled ? 1 : 0;
        ASSERT_EQ(agreement.difference, "");

        // Every function opened and stored again unchanged, in the reopened project.
        const Project before = q;
        RecordingViews views;
        for (int s = 0; s < kFuncSlots; ++s) {
            if (!q.Funcs[s].used || Project::IsTimer(s)) continue;
            FunctionEditor editor;
            editor.OpenFunctionEditor(q, s, FunctionOwner::Signal, q.Funcs[s].name);
            editor.StoreFunction(q, views);
            ASSERT_EQ(q.Funcs[s].oper, before.Funcs[s].oper) << "slot " << s;
            ASSERT_EQ(q.Funcs[s].index, before.Funcs[s].index) << "slot " << s;
        }
    }
    // Over half the sessions compile, so the agreement is checked on the editors' own
    // projects.
    EXPECT_GT(compiled, 100) << compiled;
}

} // namespace
} // namespace kiv
