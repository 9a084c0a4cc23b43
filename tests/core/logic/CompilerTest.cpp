/*
 * Runs the project compiler on small projects built in memory and compares its coloured log, its
 * statistics and the files it leaves. The logictest helpers fill a Project, LogLines collects what
 * the compiler reports, and FixedClock() keeps the reported time constant. CompileProject() writes
 * relative to the current folder, so a test that calls it holds a TempWorkDir until it has looked
 * at the files; the test that stops at CheckAndBuild() needs no folder. Two tests are driven by
 * tables, where a case pairs a function that builds the project with the outcome expected of it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/logic/Compiler.hpp"
#include "core/logic/LogicFixtures.hpp"
#include "core/model/FileAccess.hpp"
#include "core/model/KivError.hpp"

namespace kiv {
namespace {

using logictest::AddFeedback;
using logictest::AddKey;
using logictest::AddSignal;
using logictest::AddTurnout;
using logictest::LogLines;
using logictest::SetFunction;
using logictest::TempWorkDir;
namespace fs = std::filesystem;

constexpr auto Black = LogColour::Black;
constexpr auto Red = LogColour::Red;
constexpr auto Olive = LogColour::Olive;
constexpr auto Green = LogColour::Green;
using Line = std::pair<std::string, LogColour>;

// A clock that reads 1000 at the start and 7 ms later at the end.
std::function<std::int64_t()> FixedClock() {
    // The count is shared because copying a std::function copies the lambda in it. With an int
    // held by value each copy would start at 0 again and could read 1000 twice, giving 0 ms
    // instead of 1007 - 1000 = 7.
    auto calls = std::make_shared<int>(0);
    return [calls] { return (*calls)++ == 0 ? std::int64_t{1000} : std::int64_t{1007}; };
}

std::string Repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// Compares the whole log, so wording, order and colours are all fixed here. A project without
// inputs still compiles, with a warning. Its 344 bytes are the sections present in any image: 8
// for FB_ADR, 32 for DCC, 240 for the directory and 64 for the indicators. 344 * 100 / 5120 is
// 6.7, cut to 6%.
TEST(Compiler, NewProjectCompilesWithOneWarning) {
    TempWorkDir dir;
    Project p;
    p.NewProject();
    LogLines out;
    EXPECT_TRUE(CompileProject(p, out.log, FixedClock()));
    // The DCC line shows 24 values although the section takes 32 bytes of the image, so its length
    // here must not be derived from the section size.
    const std::vector<Line> expected = {
        {"Compiling...", Black},
        {"Checking Feedbacks...", Black},
        {"(XDATA FB_ADR SECTION is:" + Repeated("0xFF ", 8) + ")", Black},
        {"Checking DCC Devices...", Black},
        {"[XDATA DCC SECTION is:" + Repeated("0x00 ", 24) + "]", Black},
        {"Checking Keys...", Black},
        {"Checking Indication...", Black},
        {"Checking Functions...", Black},
        {"Warning, no external inputs found (FB/key)!", Olive},
        {"FeedBacks used: 0 / 64 FeedBacks, in 0 / 8 addresses (0%)", Green},
        {"DCC Devices used: 0 / 32 DCC Device, in 0 / 32 addresses, (0%)", Green},
        {"Indication used: 0 / 64 Indicator, in 0 / 64 blocks, (0%)", Green},
        {"Keys used: 0 / 64 Key, (0%)", Green},
        {"Functions used: 0 / 256 DCC functions, and 0 / 64 Indication functions, (0%)", Green},
        {"Target MCU .cseg use: 344 of 5120 bytes, (6%)", Black},
        {"Data saved in No Project.bin", Black},
        {"Compilation Time: 7 ms", Black},
        {"Compilation Complete", Green},
        {"Errors:0, Warnings:1", Black},
    };
    EXPECT_EQ(out.lines, expected);
    // The file has the full image length although 344 bytes are in use.
    EXPECT_EQ(fs::file_size("No Project.bin"), 5120u);
    // The .org line takes 16 characters plus CR LF. Each of the 640 .db lines takes 7 characters
    // of prefix, 8 * 4 for the values, 7 commas and CR LF, which makes 48. The closing ;END takes
    // 4 plus CR LF.
    EXPECT_EQ(fs::file_size("KIV_Out.txt"), 18u + 640u * 48u + 6u);
}

TEST(Compiler, StatisticsUseIntegerPercentages) {
    TempWorkDir dir;
    Project p = logictest::WorkedExampleOne();
    p.ProjectName = "Demo";
    LogLines out;
    EXPECT_TRUE(CompileProject(p, out.log, FixedClock()));
    // Just the lines that depend on the project are looked up, each by text and colour together;
    // their order is left to the test above.
    for (const Line& line : std::vector<Line>{
             {"(XDATA FB_ADR SECTION is:0x01 " + Repeated("0xFF ", 7) + ")", Black},
             {"[XDATA DCC SECTION is:0x80 " + Repeated("0x00 ", 23) + "]", Black},
             {"FeedBacks used: 1 / 64 FeedBacks, in 1 / 8 addresses (1%)", Green},
             {"DCC Devices used: 1 / 32 DCC Device, in 1 / 32 addresses, (3%)", Green},
             {"Keys used: 2 / 64 Key, (3%)", Green},
             {"Functions used: 2 / 256 DCC functions, and 0 / 64 Indication functions, (0%)", Green},
             {"Target MCU .cseg use: 352 of 5120 bytes, (6%)", Black},
             {"Data saved in Demo.bin", Black},
         })
        EXPECT_TRUE(out.Has(line.first, line.second)) << line.first;
    EXPECT_FALSE(out.Has("Warning, no external inputs found (FB/key)!", Olive));
    EXPECT_EQ(out.lines.back(), Line("Errors:0, Warnings:0", Black));
    EXPECT_EQ(fs::file_size("Demo.bin"), 5120u);

    LogLines leds;
    Project q = logictest::WorkedExampleTwo();
    EXPECT_TRUE(CompileProject(q, leds.log, FixedClock()));
    // 3 * 100 / 64 is 4.7, cut to 4.
    EXPECT_TRUE(leds.Has("Indication used: 3 / 64 Indicator, in 1 / 64 blocks, (4%)", Green));
    EXPECT_TRUE(leds.Has("Functions used: 0 / 256 DCC functions, and 1 / 64 Indication functions, (0%)", Green));
}

// One project and what the compiler must say about it. A case holds either errors or warnings, not
// both, because the test derives both totals from the length of findings and from compiles.
struct FindingCase {
    const char* what;
    std::function<void(Project&)> build;
    std::vector<Line> findings; // the red and olive lines, in order
    bool compiles;
    // Expected false wherever a feedback check fails; device and function errors leave the FB_ADR
    // line in the log.
    bool fbAdrLogged;
};

// Each case pins which object is named in a message, and in which order messages come. The order
// is feedbacks, signals, turnouts, functions, and by slot within each group.
TEST(Compiler, FindingsInCheckingOrder) {
    const FindingCase cases[] = {
        {"feedback address 32", [](Project& p) { AddFeedback(p, 0, 32, 0, "Far"); },
         {{"Error, Feedback address out of range! (Far)", Red}}, false, false},
        {"same address and bit twice",
         [](Project& p) {
             AddFeedback(p, 2, 3, 5, "First");
             // The second holder of an input is the one reported, so the slot order decides the
             // name in the message.
             AddFeedback(p, 7, 3, 5, "Second");
         },
         {{"Error, Feedback address/bit combination already in use! (Second)", Red}}, false, false},
        {"a bit above 7 from a file is address * 8 + bit",
         [](Project& p) {
             // Bit 8 at address 0 is input 0 * 8 + 8 = 8, the same as bit 0 at address 1, so Next
             // collides. Top is input 31 * 8 + 255 = 503 and gets no message although its bit is
             // far above 7.
             AddFeedback(p, 0, 0, 8, "Over");
             AddFeedback(p, 1, 1, 0, "Next");
             AddFeedback(p, 2, 31, 255, "Top");
         },
         {{"Error, Feedback address/bit combination already in use! (Next)", Red}}, false, false},
        {"eight modules",
         [](Project& p) {
             // The addresses 0, 3, ... 21 are all in range and distinct, so the number of modules
             // is the sole reason for the error. Eight is already too many although FB_ADR has
             // eight bytes; the next case shows that seven pass.
             for (int m = 0; m < 8; ++m) AddFeedback(p, m, m * 3, 0, "m");
         },
         {{"Error, Feedback module count out of range! (8/8)", Red}}, false, false},
        {"seven modules", [](Project& p) {
             for (int m = 0; m < 7; ++m) AddFeedback(p, m, m, 0, "m");
         }, {}, true, true},
        {"two devices at 130, signal first",
         [](Project& p) {
             // The turnout has the lower slot, yet the warning names it, because signals are
             // checked before turnouts and it is then the second device found at 130.
             AddTurnout(p, 0, 130, "Turnout");
             AddSignal(p, 5, 130, "Signal");
             // Without an input the compiler would add its warning about missing inputs, and the
             // warning total expected below would be one too low.
             AddKey(p, 0);
         },
         {{"Warning, two DCC Devices with same address! (Turnout)", Olive}}, true, true},
        {"device addresses 127, 191, 192 and a signal at 1000",
         [](Project& p) {
             // 191 is accepted while 127 and 192 are not, which marks both ends of the range. Wide
             // sits in slot 3 and High in slot 2, but Wide is reported first since it is a signal.
             AddSignal(p, 0, 127, "Low");
             AddSignal(p, 1, 191, "Top");
             AddTurnout(p, 2, 192, "High");
             AddSignal(p, 3, 1000, "Wide");
             AddKey(p, 0);
         },
         {{"Error, DCC Device address out of range! (Low)", Red},
          {"Error, DCC Device address out of range! (Wide)", Red},
          {"Error, DCC Device address out of range! (High)", Red}},
         false, true},
        {"timer in the fifth term",
         [](Project& p) {
             AddKey(p, 0);
             // Two terms break the rule here, the fifth and the sixth, but the function is
             // reported once.
             SetFunction(p, 3, {{0, 64}, {1, 64}, {1, 64}, {1, 64}, {1, 383}, {1, 382}}, "Late");
             // The same kind of operand is accepted in the fourth term, the last place where it
             // may stand.
             SetFunction(p, 4, {{0, 64}, {1, 64}, {1, 64}, {2, 382}}, "Early");
         },
         {{"Error, Invalid Function Index! (Late)", Red}}, false, true},
        {"function operands of slots the controller cannot read",
         [](Project& p) {
             // Function operands are 128 plus the slot. Slot 0 (128) and slot 127 (255) are
             // refused, as is 384, one past the last reference, 383. Slots 128 and 253 in the
             // first terms are accepted.
             AddKey(p, 0);
             SetFunction(p, 3, {{0, 64}, {1, 64}, {1, 64}, {1, 64}, {1, 128}}, "Slot0");
             SetFunction(p, 4, {{0, 128 + 127}}, "Slot127");
             SetFunction(p, 5, {{0, 64}, {1, 384}}, "Beyond");
             SetFunction(p, 6, {{0, 128 + 128}, {2, 128 + 253}}, "Readable");
         },
         {{"Error, Invalid Function Index! (Slot0)", Red},
          {"Error, Invalid Function Index! (Slot127)", Red},
          {"Error, Invalid Function Index! (Beyond)", Red}},
         false, true},
        {"every check runs after an error",
         [](Project& p) {
             AddFeedback(p, 0, 40, 0, "Far");
             AddSignal(p, 0, 100, "Low");
             // Operand 300 is slot 172, which is in the accepted range; its place in the fifth
             // term makes it an error. Slot 256 belongs to an indicator function, so these are
             // checked as well.
             SetFunction(p, 256, {{0, 64}, {1, 64}, {1, 64}, {1, 64}, {1, 300}}, "Led#Def");
         },
         {{"Error, Feedback address out of range! (Far)", Red},
          {"Error, DCC Device address out of range! (Low)", Red},
          {"Error, Invalid Function Index! (Led#Def)", Red}},
         false, false},
    };
    for (const FindingCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder per case, otherwise the output of a case that compiled would still be
        // there when a failing case checks that no file exists.
        TempWorkDir dir;
        Project p;
        c.build(p);
        LogLines out;
        EXPECT_EQ(CompileProject(p, out.log, FixedClock()), c.compiles);
        std::vector<Line> findings;
        // Keeps the messages about single objects. The closing failure line and the warning about
        // missing inputs are left out, as they concern the project as a whole.
        for (const Line& line : out.lines)
            if (line.second == Red && line.first != "Compilation Failed!") findings.push_back(line);
            else if (line.second == Olive && line.first.rfind("Warning, no external", 0) != 0) findings.push_back(line);
        EXPECT_EQ(findings, c.findings);
        // All findings of a failing case are errors and all findings of a compiling case are
        // warnings.
        const int errors = c.compiles ? 0 : static_cast<int>(c.findings.size());
        const int warnings = static_cast<int>(c.findings.size()) - errors;
        EXPECT_EQ(out.lines.back(),
                  Line("Errors:" + std::to_string(errors) + ", Warnings:" + std::to_string(warnings), Black));
        EXPECT_EQ(out.Has("Compilation Failed!", Red), !c.compiles);
        EXPECT_EQ(out.Has("Compilation Complete", Green), c.compiles);
        EXPECT_EQ(fs::exists("No Project.bin"), c.compiles);
        EXPECT_EQ(fs::exists("KIV_Out.txt"), c.compiles);
        bool fbAdr = false;
        for (const Line& line : out.lines) fbAdr = fbAdr || line.first.rfind("(XDATA FB_ADR", 0) == 0;
        EXPECT_EQ(fbAdr, c.fbAdrLogged);
    }
}

// A failed compilation must leave the last good image and listing untouched, byte for byte.
TEST(Compiler, FailedCompilationKeepsEarlierOutput) {
    TempWorkDir dir;
    Project p = logictest::WorkedExampleOne();
    LogLines first;
    ASSERT_TRUE(CompileProject(p, first.log, FixedClock()));
    const std::string image = ReadWholeFile("No Project.bin");
    const std::string listing = ReadWholeFile("KIV_Out.txt");

    AddSignal(p, 1, 20, "Bad");
    // Changes a function that is in the stored image, so that a new image written in spite of the
    // error would differ from the old one.
    SetFunction(p, 0, {{0, 65}});
    LogLines second;
    EXPECT_FALSE(CompileProject(p, second.log, FixedClock()));
    // The failure line comes just before the totals.
    EXPECT_EQ(second.lines.end()[-2], Line("Compilation Failed!", Red));
    EXPECT_EQ(second.lines.back(), Line("Errors:1, Warnings:0", Black));
    EXPECT_EQ(ReadWholeFile("No Project.bin"), image);
    EXPECT_EQ(ReadWholeFile("KIV_Out.txt"), listing);
}

// A file error leaves CompileProject() as an exception instead of a false return. The log then
// ends at the last check, without statistics or totals, and the missing listing shows that the
// image is written first.
TEST(Compiler, UnwritableImageStopsWithTheFileError) {
    TempWorkDir dir;
    fs::create_directory("Blocked.bin"); // the image cannot replace a folder
    Project p = logictest::WorkedExampleOne();
    p.ProjectName = "Blocked";
    LogLines out;
    EXPECT_THROW(CompileProject(p, out.log, FixedClock()), KivError);
    EXPECT_EQ(out.lines.back(), Line("Checking Functions...", Black));
    EXPECT_FALSE(fs::exists("KIV_Out.txt"));
}

// The slash of the name becomes an underscore, so ../up is saved as .._up.bin in the current
// folder and not in its parent.
TEST(Compiler, ProjectNameCannotLeaveTheWorkingFolder) {
    TempWorkDir dir;
    Project p = logictest::WorkedExampleOne();
    p.ProjectName = "../up";
    LogLines out;
    EXPECT_TRUE(CompileProject(p, out.log, FixedClock()));
    EXPECT_TRUE(fs::exists(".._up.bin"));
    EXPECT_FALSE(fs::exists("../up.bin"));
    EXPECT_TRUE(out.Has("Data saved in .._up.bin", Black));
}

// Expected counts for one project; the warning, where expected, is the one naming the device S2.
struct CountCase {
    const char* what;
    std::function<void(Project&)> build;
    int dccAddresses;
    int modules;
    bool sameAddressWarning;
};

TEST(Compiler, CountsAndDuplicateChecks) {
    const std::vector<CountCase> cases = {
        {"a signal above 255 does not collide with its low byte",
         [](Project& p) {
             // 384 is 0x180 and its low byte is 128, the address of S1. Comparing low bytes would
             // wrongly report S2 as a duplicate.
             AddSignal(p, 0, 128, "S1");
             AddSignal(p, 1, 384, "S2");
         },
         1, 0, false},
        {"two devices at one address count one address",
         [](Project& p) {
             AddSignal(p, 0, 130, "S1");
             AddTurnout(p, 1, 130, "S2");
             AddSignal(p, 2, 131, "S3");
         },
         2, 0, true},
        {"modules are counted from the feedbacks, not from the module table",
         [](Project& p) {
             AddFeedback(p, 0, 1, 0, "a");
             AddFeedback(p, 1, 1, 1, "b");
             // The table claims three modules while both feedbacks sit at address 1, so a count of
             // 1 can come just from the feedbacks.
             p.FeedbackModules = ModuleTable{1, 2, 3, -1, -1, -1, -1, -1};
         },
         0, 1, false},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.what);
        Project p;
        c.build(p);
        LogLines out;
        // The counts are read from the result directly, which spares parsing them out of the log.
        Compilation result;
        CheckAndBuild(p, out.log, result);
        EXPECT_EQ(result.stats.dccAddresses, c.dccAddresses);
        EXPECT_EQ(result.stats.modules, c.modules);
        EXPECT_EQ(out.Has("Warning, two DCC Devices with same address! (S2)", Olive), c.sameAddressWarning);
    }
}

} // namespace
} // namespace kiv
