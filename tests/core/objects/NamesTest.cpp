// Names typed or pasted into any name field are stored without the characters that end
// a line or the file in the project file, so a saved project always opens again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/model/FileIO.hpp"
#include "core/model/NameText.hpp"
#include "core/model/ProjectCommands.hpp"
#include "core/objects/DeviceEditor.hpp"
#include "core/objects/FeedbackEditor.hpp"
#include "core/objects/IndicatorEditor.hpp"
#include "core/objects/KeyEditor.hpp"
#include "core/objects/SignalTypeEditor.hpp"
#include "support/RecordingViews.hpp"

namespace kiv {
namespace {

using test::RecordingViews;

// The NUL is appended as a char because a string built from a literal ends at the literal's first
// NUL. Splitting the text there also keeps the "e" of "end" out of the \x escape, which would take
// it as another hex digit.
const std::string kPasted = std::string("Track 1\r\nTrack 2\x1A") + '\0' + "end";
// Each replaced character gives exactly one space, so the length stays 21: CR and LF leave two
// spaces after "Track 1", \x1A and NUL leave two before "end".
const std::string kStored = "Track 1  Track 2  end";

TEST(CleanName, LineAndFileEndsBecomeSpaces) {
    EXPECT_EQ(CleanName(kPasted), kStored);
    // A tab is a control character too, but it ends neither a line nor the file, so it is kept.
    EXPECT_EQ(CleanName("\tTab ok?"), "\tTab ok?");
    EXPECT_EQ(CleanName(""), "");
}

// A device editor with a new device of this kind, as after New and OK in the chooser.
struct NewDevice {
    NewDevice(Project& p, AspectTable& a, RecordingViews& v, DeviceKind kind) : editor(p, a, v) {
        // Choose must come first, since the kind it sets decides which device CreateDevice makes.
        editor.Choose(kind);
        editor.CreateDevice();
    }
    DeviceEditor editor;
};

// One name field and the whole path a user's text takes through it. The function returns the
// string found in the project or the aspect table, not the editor's own copy, so a field that is
// cleaned only on screen would still fail.
struct NameCase {
    const char* what;
    std::function<std::string(Project&, AspectTable&, RecordingViews&)> enter; // returns what was stored
};

// Puts the same pasted text through each name field and compares what was stored with the clean
// name. Every case gets a fresh project, aspect table and views, which is why the functions can
// look for their result at fixed places such as slot 0. Each project is then written out and read
// back, since a name that broke the file format would show up there.
TEST(Names, EveryNameFieldStoresTheCleanName) {
    const std::vector<NameCase> cases = {
        {"project name", [](Project& p, AspectTable&, RecordingViews& v) {
             ConfirmProjectName(p, kPasted, v);
             return p.ProjectName;
         }},
        {"feedback", [](Project& p, AspectTable&, RecordingViews& v) {
             // The log is declared before the editor that uses it, so it is destroyed after it.
             MessageLog log([] { return std::string(); });
             FeedbackEditor e(p, v, log);
             e.New();
             e.NameChanged(kPasted);
             e.StoreFeedback();
             return p.FeedBacks[0].name;
         }},
        {"key", [](Project& p, AspectTable&, RecordingViews& v) {
             KeyEditor e(p, v);
             e.New();
             e.NameChanged(kPasted);
             e.Ok();
             return p.Keys[0].name;
         }},
        {"signal", [](Project& p, AspectTable& a, RecordingViews& v) {
             NewDevice d(p, a, v, DeviceKind::Signal);
             DeviceEditor& e = d.editor;
             e.SignalNameChanged(kPasted);
             e.StoreSignal();
             return p.Signals[0].name;
         }},
        {"signal named after a typed type", [](Project& p, AspectTable& a, RecordingViews& v) {
             NewDevice d(p, a, v, DeviceKind::Signal);
             DeviceEditor& e = d.editor;
             // Index -1 means that the type was typed rather than picked from the list. No signal
             // name is entered, so StoreSignal builds one from this text.
             e.SignalTypeChanged(-1, kPasted);
             e.StoreSignal();
             // The built name may go on after the type, so only its first 21 characters are
             // compared.
             return p.Signals[0].name.substr(0, kStored.size());
         }},
        {"turnout", [](Project& p, AspectTable& a, RecordingViews& v) {
             NewDevice d(p, a, v, DeviceKind::Turnout);
             DeviceEditor& e = d.editor;
             e.TurnoutNameChanged(kPasted);
             e.StoreTurnout();
             return p.Turnouts[0].name;
         }},
        {"turnout output", [](Project& p, AspectTable& a, RecordingViews& v) {
             NewDevice d(p, a, v, DeviceKind::Turnout);
             DeviceEditor& e = d.editor;
             // The row has to be selected before the text is typed. TurnoutEditEnter then takes
             // the text over into the row, and StoreTurnout writes the row to fname[2] of the
             // turnout.
             e.TurnoutRowSelected(2);
             e.TurnoutEditChanged(kPasted);
             e.TurnoutEditEnter();
             e.StoreTurnout();
             return p.Turnouts[0].fname[2];
         }},
        {"LED and block", [](Project& p, AspectTable&, RecordingViews& v) {
             IndicatorEditor e(p, v);
             e.TypeChosen(1);
             e.PrepareBlock();
             e.GroupNameChanged(kPasted);
             e.LedNameChanged(0, kPasted);
             e.StoreBlock();
             // One string stands for two fields: if the group name and the LED name disagree,
             // "differ" is returned, which cannot equal kStored.
             return p.Indicators[0].bname == p.Indicators[0].name ? p.Indicators[0].name : "differ";
         }},
        {"signal aspect", [](Project&, AspectTable& a, RecordingViews&) {
             SignalTypeEditor e(a);
             e.TypeChosen(1);
             // Row 0 and column 0 of the grid are headings, so cell (1, 1) is the name of the
             // first aspect and ends up in aspect[0] of type 1. EditEnter stores it in the table
             // at once, with no separate store step.
             e.StartEdit(1, 1);
             e.EditChanged(kPasted);
             e.EditEnter();
             return a[1].aspect[0];
         }},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        Project p;
        AspectTable aspects;
        SetDefaultAspects(aspects);
        RecordingViews views;
        EXPECT_EQ(c.enter(p, aspects, views), kStored);

        // And the project opens again with its keys.
        KeyEditor keys(p, views);
        // The extra key goes in after the pasted name is stored, so a name that cut the saved text
        // short could lose it on loading.
        keys.New();
        keys.NameChanged("after");
        keys.Ok();
        Project q;
        MessageLog log([] { return std::string(); });
        ASSERT_TRUE(LoadProjectText(q, ProjectText(p), "x.kiv", log, views));
        // The slot differs by case: the key case already fills slot 0, so "after" goes to 1 there
        // and to 0 elsewhere. Comparing the two lookups covers both.
        EXPECT_EQ(q.FindKey("after"), p.FindKey("after"));
    }
}

TEST(ReportLostCharacters, NamesTheLostCharactersOnceInOlive) {
    std::vector<std::pair<std::string, LogColour>> lines;
    MessageLog log([] { return std::string(); });
    log.OnLine([&lines](std::string_view text, LogColour colour) { lines.emplace_back(text, colour); });

    ReportLostCharacters(log, "Путь 1 ok?");
    EXPECT_TRUE(lines.empty()); // Cyrillic and a typed "?" are kept
    // These are the UTF-8 bytes of U+2713 (three bytes) and U+1F600 (four bytes). The replacement
    // works by character and not by byte, so the name shows two question marks, and both code
    // points share a single log line.
    ReportLostCharacters(log, "Track \xE2\x9C\x93 \xF0\x9F\x98\x80");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, "Name \"Track ? ?\" lost characters that Windows-1251 cannot hold "
                              "(U+2713 U+1F600); \"?\" stands in their place");
    EXPECT_EQ(lines[0].second, LogColour::Olive);
}

} // namespace
} // namespace kiv
