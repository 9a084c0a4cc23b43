// The edit history: whatever the editors store, Undo gives back the file text before
// each step and Redo the text after it, as a plain list of texts kept beside it says;
// the steps are named after what they changed, and the oldest go first.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/model/EditHistory.hpp"
#include "core/model/FileIO.hpp"
#include "core/model/NameText.hpp"
#include "support/EditingSession.hpp"
#include "support/RecordingViews.hpp"

namespace kiv {
namespace {

using test::RecordingViews;

struct State {
    std::string text;
    std::string aspect; // the one aspect name the sessions edit besides the editors

    bool operator==(const State&) const = default;
};

void PrintTo(const State& s, std::ostream* os) {
    *os << s.text.size() << " bytes of text, aspect \"" << s.aspect << "\"";
}

// Random edits through the editors (and now and then an aspect name, as the aspects
// box stores one), random Undo and Redo, and beside them the list of states a user
// would expect to walk through.
class HistorySession : public test::EditingSteps {
public:
    explicit HistorySession(std::uint32_t seed) : EditingSteps(seed) {
        history.Reset(p, Aspects());
        states_ = {Now()};
    }

    void Act() {
        switch (Pick(10)) {
        case 0:
        case 1: {
            const bool undone = history.Undo(p, Aspects(), views_);
            ASSERT_EQ(undone, at_ > 0);
            if (undone) --at_;
            ASSERT_FALSE(history.Take(p, Aspects())) << "an Undo is no step of its own";
            break;
        }
        case 2: {
            const bool redone = history.Redo(p, Aspects(), views_);
            ASSERT_EQ(redone, at_ + 1 < states_.size());
            if (redone) ++at_;
            ASSERT_FALSE(history.Take(p, Aspects()));
            break;
        }
        default:
            if (Pick(12) == 0) Aspects()[1].aspect[2] = CleanName(AnyName()); // as the box stores it
            else Step();
            if (history.Take(p, Aspects())) {
                states_.resize(at_ + 1); // what could have been redone is gone
                states_.push_back(Now());
                ++at_;
            }
        }
        ASSERT_EQ(Now(), states_[at_]);
        ASSERT_EQ(history.Text(), states_[at_].text);
    }

    void UndoAllThenRedoAll() {
        while (history.Undo(p, Aspects(), views_)) {}
        ASSERT_EQ(Now(), states_.front());
        while (history.Redo(p, Aspects(), views_)) {}
        ASSERT_EQ(Now(), states_.back());
    }

    EditHistory history;

private:
    State Now() { return {ProjectText(p), Aspects()[1].aspect[2]}; }

    std::vector<State> states_;
    std::size_t at_ = 0;
};

TEST(EditHistory, UndoAndRedoWalkTheStatesOfAnyEditingSequence) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        HistorySession session(seed);
        for (int i = 0; i < 40; ++i) {
            session.Act();
            if (testing::Test::HasFatalFailure()) return;
        }
        session.UndoAllThenRedoAll();
        if (testing::Test::HasFatalFailure()) return;
    }
}

TEST(EditHistory, KeepsTheNewestStepsAndAResetForgetsThemAll) {
    Project p;
    AspectTable aspects{};
    RecordingViews views;
    EditHistory history;
    history.Reset(p, aspects);
    std::vector<std::string> texts{ProjectText(p)};
    const int edits = static_cast<int>(EditHistory::kMaxSteps) + 50;
    for (int i = 0; i < edits; ++i) {
        p.Keys[0] = kbd{0, "k" + std::to_string(i), true};
        ASSERT_TRUE(history.Take(p, aspects));
        texts.push_back(ProjectText(p));
    }
    int undone = 0;
    while (history.Undo(p, aspects, views)) ++undone;
    EXPECT_EQ(undone, static_cast<int>(EditHistory::kMaxSteps));
    EXPECT_EQ(ProjectText(p), texts[texts.size() - 1 - EditHistory::kMaxSteps]);

    history.Reset(p, aspects);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_FALSE(history.Take(p, aspects));
}

// A project with a feedback, a key, a signal with a function over both, and a panel LED.
Project Example() {
    Project p;
    p.ProjectName = "Station";
    p.FeedBacks[0] = fb{3, "Track", 1, true};
    p.FeedbackModules = ModulesOf(p.FeedBacks);
    p.Keys[5] = kbd{5, "\xD1\xF2\xEE\xEF", true}; // "Стоп" in Windows-1251
    p.Signals[2].used = true;
    p.Signals[2].name = "S1";
    p.Funcs[16].used = true;
    p.Funcs[16].name = "S1 F0";
    p.Funcs[16].index[0] = 1;        // the feedback
    p.Funcs[16].index[1] = kKeyRefBase + 5;
    p.Funcs[16].oper[1] = 1;
    p.PlaceTile(3, 4, 4);
    return p;
}

TEST(EditHistory, NamesEachStepAfterWhatItChanged) {
    const struct {
        const char* what;
        std::function<void(Project&, AspectTable&)> edit;
        StepName name;
    } cases[] = {
        {"rename", [](Project& p, AspectTable&) { p.ProjectName = "Depot"; }, {StepKind::NameProject, "Depot"}},
        {"delete key", [](Project& p, AspectTable&) { p.Keys[5].used = false; },
         {StepKind::DeleteKey, "\xD1\xF2\xEE\xEF"}},
        {"add key", [](Project& p, AspectTable&) { p.Keys[6] = kbd{6, "Go", true}; }, {StepKind::AddKey, "Go"}},
        // The operand the feedback edit clears belongs to the feedback's step.
        {"feedback moved",
         [](Project& p, AspectTable&) {
             const FeedbackTable before = p.FeedBacks;
             p.FeedBacks[0].adr = 4;
             p.FeedbacksChanged(before);
         },
         {StepKind::ChangeFeedback, "Track"}},
        {"device deleted with its functions",
         [](Project& p, AspectTable&) {
             p.Signals[2] = dccs{};
             p.FreeFunction(16);
         },
         {StepKind::DeleteDevice, "S1"}},
        {"function set", [](Project& p, AspectTable&) { p.Funcs[16].oper[2] = 2; }, {StepKind::SetFunction, "S1 F0"}},
        {"function cleared", [](Project& p, AspectTable&) { p.FreeFunction(16); }, {StepKind::ClearFunction, "S1 F0"}},
        {"tile placed over another", [](Project& p, AspectTable&) { p.PlaceTile(9, 4, 4); }, {StepKind::PlaceTile, ""}},
        {"tile erased", [](Project& p, AspectTable&) { p.PlaceTile(0, 4, 4); }, {StepKind::EraseTile, ""}},
        {"panel LED linked",
         [](Project& p, AspectTable&) {
             p.PanelLeds[0].index = 7;
             p.PanelLeds[0].name = "L7";
         },
         {StepKind::ChangePanelObject, "L7"}},
        {"aspect renamed", [](Project&, AspectTable& a) { a[0].aspect[0] = "Go"; }, {StepKind::ChangeAspects, ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Project p = Example();
        AspectTable aspects{};
        EditHistory history;
        history.Reset(p, aspects);
        c.edit(p, aspects);
        ASSERT_TRUE(history.Take(p, aspects));
        EXPECT_EQ(history.UndoName(), c.name);
        RecordingViews views;
        ASSERT_TRUE(history.Undo(p, aspects, views));
        EXPECT_EQ(ProjectText(p), ProjectText(Example()));
        EXPECT_EQ(history.RedoName(), c.name);
    }
}

} // namespace
} // namespace kiv
