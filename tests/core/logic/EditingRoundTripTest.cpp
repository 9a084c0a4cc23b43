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
#include "support/EditingSession.hpp"
#include "support/RecordingViews.hpp"

namespace kiv {
namespace {

using test::RecordingViews;

// A session that also checks, after each edit of the objects, that every feedback
// operand still reads the input it read.
class Session : public test::EditingSteps {
public:
    using EditingSteps::EditingSteps;

    void Run(int steps) {
        for (int i = 0; i < steps; ++i) {
            const Project before = p;
            const bool functionEdited = Step();
            if (!functionEdited) ExpectSameFeedbackInputs(before);
        }
    }

private:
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
