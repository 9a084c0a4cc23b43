// Where the image departs from a literal byte layout so that the controller computes
// what the PC evaluation computes.
#include <gtest/gtest.h>

#include "core/logic/Compiler.hpp"
#include "core/logic/ControllerImage.hpp"
#include "core/logic/Evaluation.hpp"
#include "core/logic/LogicFixtures.hpp"

namespace kiv {
namespace {

using namespace logictest;

Bytes CodeOf(const Project& p, int slot) {
    const FunctionCode code = EncodeFunction(p, slot, ModuleList::Of(p));
    return Bytes(code.bytes.begin(), code.bytes.begin() + code.size);
}

TEST(ImageEncoding, OperandsArePackedPastTermsWithoutOperand) {
    Project p;
    // Row 0 left empty, then OR key 3, an empty row, AND NOT timer 1.
    SetFunction(p, 0, {{0, -1}, {2, 67}, {1, -1}, {129, 382}});
    EXPECT_EQ(CodeOf(p, 0), (Bytes{0x42, 0x80, 0x43, 0xFE}));
}

TEST(ImageEncoding, MisplacedFunctionOperandCountsOperandsNotTerms) {
    Project p;
    // Timer 2 stands in term 6 but is only the third operand: accepted and marked.
    SetFunction(p, 0, {{0, 64}, {1, -1}, {1, -1}, {1, -1}, {1, 65}, {1, -1}, {2, 383}});
    FunctionCode code = EncodeFunction(p, 0, ModuleList::Of(p));
    EXPECT_FALSE(code.invalidIndex);
    EXPECT_EQ(code.bytes[0], 0x23);

    // Four key operands first (with a gap) push the timer to the fifth position.
    SetFunction(p, 1, {{0, 64}, {1, -1}, {1, 65}, {1, 66}, {1, 67}, {2, 383}, {2, 382}});
    code = EncodeFunction(p, 1, ModuleList::Of(p));
    EXPECT_TRUE(code.invalidIndex);
    EXPECT_EQ(code.bytes[0], 0x06);
}

TEST(ImageEncoding, FunctionsWithoutOperandGetNoCode) {
    Project p;
    SetFunction(p, 16, {{0, -1}});      // no operand: no bytes, nibble 15
    SetFunction(p, 17, {{0, 64}});      // the group's pointer lands here
    SetFunction(p, 19, {});
    SetFunction(p, 20, {{1, 65}});
    SetFunction(p, 300, {});            // alone in its group: no pointer at all
    LogLines lines;
    Compilation c;
    CheckAndBuild(p, lines.log, c);
    ASSERT_FALSE(c.failed);
    EXPECT_EQ(c.stats.dccFunctions, 4);
    EXPECT_EQ(c.stats.indicationFunctions, 1);
    const auto& b = c.image.bytes();
    EXPECT_EQ(Bytes(b.begin() + 52, b.begin() + 58), (Bytes{0x05, 0x58, 0xF0, 0xFF, 0x3F, 0xFF}));
    const int entry37 = 40 + 37 * 6;
    EXPECT_EQ(Bytes(b.begin() + entry37, b.begin() + entry37 + 6), Bytes(6, 0xFF));
    EXPECT_EQ(Bytes(b.begin() + 344, b.begin() + 350), (Bytes{0x01, 0x00, 0x40, 0x01, 0x00, 0x41}));
    EXPECT_EQ(c.image.Size(), 350);
    EXPECT_EQ(c.image.CodeAddress(16), -1);
}

TEST(ImageEncoding, FeedbackOperandsNameTheirModuleByItsFbAdrPosition) {
    Project p;
    AddFeedback(p, 0, 5, 1, "On5"); // registered first: module slot 0, reference 1
    AddFeedback(p, 1, 2, 6, "On2"); // module slot 1, reference 14
    p.FeedbackModules[2] = 9;      // a module left registered without any feedback
    ASSERT_EQ(p.FeedbackRef(0), 1);
    ASSERT_EQ(p.FeedbackRef(1), 14);
    SetFunction(p, 0, {{0, 1}, {130, 14}, {1, 17}, {2, 40}});
    // FB_ADR is 02 05: address 5 is position 1, address 2 position 0; modules without a
    // used feedback are not polled, and their inputs read position 7, which stays free.
    EXPECT_EQ(CodeOf(p, 0), (Bytes{0x04, 0x50, 0x09, 0x86, 0x39, 0x38}));

    // In ascending registration nothing changes.
    Project q;
    AddFeedback(q, 0, 2, 6, "On2");
    AddFeedback(q, 1, 5, 1, "On5");
    SetFunction(q, 0, {{0, q.FeedbackRef(1)}, {130, q.FeedbackRef(0)}});
    EXPECT_EQ(CodeOf(q, 0), (Bytes{0x02, 0x40, 0x09, 0x86}));
}

TEST(ImageEncoding, FeedbackModuleOutOfRangeReadsTheFreePosition) {
    Project p;
    AddFeedback(p, 0, 40, 3, "Far"); // registered, but not a module the image lists
    AddFeedback(p, 1, 4, 0, "Near"); // FB_ADR position 0
    SetFunction(p, 0, {{0, 3}});
    EXPECT_EQ(CodeOf(p, 0), (Bytes{0x01, 0x00, 0x3B}));
}

TEST(ImageEncoding, TermsThatDoNotDecideTheValueAreLeftOut) {
    struct Case {
        const char* what;
        std::initializer_list<Term> terms;
        Bytes code;
    };
    const Case cases[] = {
        {"a later = overwrites what came before", {{0, 64}, {2, 65}, {0, 66}, {129, 67}}, {0x02, 0x00, 0x42, 0xC3}},
        {"a later =NOT too", {{0, 64}, {128, 65}}, {0x01, 0x00, 0xC1}},
        {"codes that do nothing", {{7, 64}, {0, 65}, {-2, 66}, {2, 67}, {131, 68}}, {0x02, 0x40, 0x41, 0x43}},
        {"an operand in term 8 behind a gap is not run",
         {{0, 64}, {1, -1}, {1, 65}, {1, 65}, {1, 65}, {1, 65}, {1, 65}, {1, 65}, {2, 66}},
         {0x07, 0x00, 0x40, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41}},
        {"eight run operands keep terms 8..11 as zero bytes",
         {{0, 64}, {1, 65}, {1, 65}, {1, 65}, {1, 65}, {1, 65}, {1, 65}, {1, 65}, {2, 66}, {2, 67}},
         {0x0A, 0x00, 0x40, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41, 0x00, 0x00}},
        {"a function operand left out needs no mark",
         {{0, 64}, {1, 65}, {1, 65}, {1, 65}, {1, 382}, {0, 383}}, {0x81, 0x00, 0x7F}},
        {"only codes that do nothing: no code", {{9, 64}, {-1, 65}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Project p;
        SetFunction(p, 0, c.terms);
        EXPECT_EQ(CodeOf(p, 0), c.code);
        EXPECT_FALSE(EncodeFunction(p, 0, ModuleList::Of(p)).invalidIndex);
    }
}

TEST(ImageEncoding, HandEditedValuesStayInsideTheImage) {
    Project p;
    AddKey(p, 0);
    SetFunction(p, 0, {{999, 5000}, {-7, 64}, {129, 64}, {2, 383}, {1, 100000}});
    p.Indicators[0].used = true;
    p.Indicators[0].pair = {70, -5, 300, 2, -1, 8, 9, 10};
    LogLines lines;
    Compilation c;
    CheckAndBuild(p, lines.log, c);
    EXPECT_TRUE(c.failed); // the far function reference is refused; the image is built all the same
    const auto& b = c.image.bytes();
    // Six entries are not negative: the first six entries' low bytes are listed.
    EXPECT_EQ(Bytes(b.begin() + 280, b.begin() + 287), (Bytes{6, 70, 0xFB, 0x2C, 2, 0xFF, 8}));
    // The unknown codes are left out; the far reference keeps its low seven bits.
    const int o = 280 + 7 + 63;
    EXPECT_EQ(Bytes(b.begin() + o, b.begin() + o + 5), (Bytes{0x43, 0x40, 0xC0, 0x7F, 0x20}));

    Simulation sim;
    EXPECT_EQ(EvaluateFunction(p, sim, 0), 0); // NOT key 0, OR timer 2 (0), AND nothing
}

} // namespace
} // namespace kiv
