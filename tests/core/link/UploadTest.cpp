/*
 * Runs program uploads against the simulated controller or a scripted line and checks the frames
 * sent, the pauses, the progress values, the log and the result. An upload goes from Uploader or
 * UploadRun through ComLink to a port; in the fixture that port is LossyPort, which hands
 * everything to the simulator and can drop one reply. An image of 5120 bytes makes 80 pages of
 * three frames each, so with "@U" before and "@R" after them a complete upload is 1 + 80 * 3 + 1 =
 * 242 frames. Waits pass on a manual clock, so they can be counted exactly.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/link/ComLink.hpp"
#include "core/link/FakeLine.hpp"
#include "core/link/LinkTexts.hpp"
#include "core/link/UploadRun.hpp"
#include "core/link/Uploader.hpp"
#include "core/link/VirtualController.hpp"
#include "core/link/VirtualPort.hpp"

namespace kiv {
namespace {

using test::Lines;

// The simulated controller, except that the reply to one frame (counted from 1) is lost.
class LossyPort final : public SerialPort {
public:
    LossyPort(VirtualController& controller, int lostFrame) : inner_(controller), lost_(lostFrame) {}
    bool Open(const std::string& name) override { return inner_.Open(name); }
    bool Configure() override { return inner_.Configure(); }
    void Close() override { inner_.Close(); }
    bool SetDtr(bool on) override { return inner_.SetDtr(on); }
    std::optional<bool> Dsr() override { return inner_.Dsr(); }
    bool Purge() override { return inner_.Purge(); }
    // One call counts as one frame, so the numbering holds only while the link writes each frame
    // whole.
    bool Write(std::string_view bytes) override {
        ++frames_;
        return inner_.Write(bytes);
    }
    // The inner read runs first, so the dropped reply is taken off the port and cannot turn up in
    // a later read. The controller has already carried the frame out; only its answer is missing.
    void Read(std::string& into, std::size_t room, ReadTimeouts t) override {
        inner_.Read(into, room, t);
        if (frames_ == lost_) into.clear();
    }

private:
    VirtualPort inner_;
    int lost_;
    int frames_ = 0;
};

// The pattern makes every 64-byte page of an image start with a different byte, so a page stored
// at the wrong address shows up: i * 7 alone repeats after 256 bytes, and i / 256 shifts each
// repeat by one (byte 0 is 0, byte 256 is 1).
std::string WriteImage(const std::string& name, std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
    const std::string path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// Member order matters: the link holds references to the members above it and its factory uses the
// controller, so they must be built before it and outlive it.
struct UploadTest : ::testing::Test {
    ManualClock clock;
    test::RecordingViews views;
    MessageLog log = test::MakeLog();
    std::string portName;
    VirtualController controller;
    // Read when the port is created, so a test sets it before OpenPort. With 0 no reply is lost,
    // because the count is at least 1 once a frame has gone out.
    int lostFrame = 0;
    ComLink link{log, views, clock,
                 [this](const std::string&) { return std::make_unique<LossyPort>(controller, lostFrame); }, portName};
    Uploader uploader{link};
    std::vector<int> progress;

    UploadResult Upload(const std::string& path) {
        return uploader.UploadImage(path, [this](int v) { progress.push_back(v); });
    }
};

TEST(Acknowledged, NeedsOkAtBytesTwoAndThreeOfTenOrMore) {
    struct Case {
        std::string reply;
        bool ack;
    };
    // Only length and bytes two and three decide: the echoed command may be anything, nine bytes
    // are too few, and case counts. The reply with zero bytes is given its length, since a plain
    // literal would end at the first zero.
    const Case cases[] = {
        {"@UOK000000", true},         {std::string("\0\0OK\0\0\0\0\0\0", 10), true},
        {"@UOK00000", false},         {"@Uok000000", false},
        {"OK@U000000", false},        {"", false},
        {"@UOk000000", false},        {"@UOK" + std::string(36, 'x'), true},
    };
    for (const Case& c : cases) EXPECT_EQ(Acknowledged(c.reply), c.ack) << c.reply;
}

TEST_F(UploadTest, AWholeUploadFillsProgramMemoryWithTheImage) {
    // Bytes beyond the first 5120 are never sent.
    const std::string path = WriteImage("whole.bin", Uploader::kImageSize + 100);
    ASSERT_TRUE(link.OpenPort("SIM"));
    // The settling time is passed here, so the sleep measured below holds nothing but the pauses
    // between frames.
    clock.Advance(ComLink::kOpenSettleMs);
    const std::int64_t sleptBefore = clock.SleptMs();

    EXPECT_EQ(Upload(path), UploadResult::Done);

    std::ifstream in(path, std::ios::binary);
    std::string image(Uploader::kImageSize, '\0');
    in.read(image.data(), Uploader::kImageSize);
    const auto& memory = controller.ProgramMemory();
    EXPECT_EQ(std::string(memory.begin(), memory.end()), image);
    EXPECT_EQ(controller.FrameCount(), 242);
    EXPECT_EQ(controller.Restarts(), 1);

    // One 0 once "@U" is acknowledged, then two values per page: 1 + 80 * 2 = 161.
    ASSERT_EQ(progress.size(), 161u);
    for (int i = 0; i <= 160; ++i) EXPECT_EQ(progress[i], i);
    const std::vector<std::string> lines = {"Stopping F_UPADTE Proces...", "Resetting target..."};
    EXPECT_EQ(Lines(log), lines);
    EXPECT_EQ(log.Colour(0), LogColour::Black);
    EXPECT_EQ(log.Colour(1), LogColour::Red);
    // There is a pause after each of the 242 frames except the closing "@R".
    EXPECT_EQ(clock.SleptMs() - sleptBefore, 241 * Uploader::kPauseMs);
    EXPECT_FALSE(link.QuietNextFrame);
    EXPECT_FALSE(link.Busy());
}

// On the wire: "@U" 01, then per page "@O" 01 40 20 and "@O" 01 60 20 each with its
// 32 bytes, and "@E" with the page's address high byte first; "@R" at the end. Each
// frame is the command padded with zeros, then its checksum.
TEST(UploadFrames, AreTheCommandsOfEveryPageInOrder) {
    ManualClock clock;
    test::FakeLine line(clock);
    test::RecordingViews views;
    MessageLog log = test::MakeLog();
    std::string portName;
    ComLink link(log, views, clock, line.Factory(), portName);
    // Byte one is "?" rather than the command letter, which an acknowledgement does not depend on.
    line.replies.assign(243, "@?OK" + std::string(36, '\0'));
    ASSERT_TRUE(link.OpenPort("COM1"));
    std::string image(Uploader::kImageSize, '\0');
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<char>((i * 131 + i / 64) & 0xFF);

    ASSERT_EQ(Uploader(link).UploadBytes(image), UploadResult::Done);

    std::vector<std::string> frames = {BuildFrame(test::Bytes({'@', 'U', 0x01}))};
    for (int page = 0; page < Uploader::kPages; ++page) {
        const std::size_t at = static_cast<std::size_t>(page) * 64;
        frames.push_back(BuildFrame(test::Bytes({'@', 'O', 0x01, 0x40, 0x20}) + image.substr(at, 32)));
        frames.push_back(BuildFrame(test::Bytes({'@', 'O', 0x01, 0x60, 0x20}) + image.substr(at + 32, 32)));
        // Page 0 goes to 0x0400, sent as 04 00; page 79 goes to 0x0400 + 5056 = 0x17C0, sent as 17
        // C0.
        const int address = 0x0400 + page * 64;
        frames.push_back(BuildFrame(test::Bytes({'@', 'E', address >> 8, address & 0xFF})));
    }
    frames.push_back(BuildFrame("@R"));
    ASSERT_EQ(line.written.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(line.written[i], frames[i]) << "frame " << i;
}

// Stepped, the upload sends one frame per step and asks for the Part's pause after each
// acknowledged one, and for what is left of the port's settling before its first frame.
TEST_F(UploadTest, EachStepSendsOneFrameAndNamesTheWaitBeforeTheNext) {
    const std::string path = WriteImage("stepped.bin", Uploader::kImageSize);
    ASSERT_TRUE(link.OpenPort("SIM"));
    clock.Advance(400);
    UploadRun run(link, path);
    // The port has been open for 400 ms, so this step only logs its line and returns the rest of
    // the settling time; no frame goes out yet.
    const int settle = run.Step();
    EXPECT_GE(settle, ComLink::kOpenSettleMs - 400 - 5); // the clock ticks a little per reading
    EXPECT_LE(settle, ComLink::kOpenSettleMs - 400);
    EXPECT_EQ(controller.FrameCount(), 0);
    EXPECT_EQ(Lines(log), std::vector<std::string>{"Stopping F_UPADTE Proces..."});
    EXPECT_FALSE(run.Progress());
    clock.Advance(settle);

    int steps = 0;
    // Advance does not count as sleep, so any change in this figure would come from the run
    // itself.
    const std::int64_t slept = clock.SleptMs();
    while (!run.Over()) {
        const int frames = controller.FrameCount();
        const int wait = run.Step();
        ++steps;
        EXPECT_EQ(controller.FrameCount(), frames + 1);
        EXPECT_EQ(wait, run.Over() ? 0 : Uploader::kPauseMs);
        clock.Advance(wait);
    }
    EXPECT_EQ(clock.SleptMs(), slept); // a step never sleeps itself
    EXPECT_EQ(steps, 242);
    EXPECT_EQ(run.Result(), UploadResult::Done);
    EXPECT_EQ(run.Progress(), Uploader::kProgressMax);
    EXPECT_EQ(controller.Restarts(), 1);
}

// Cancel takes effect at the next step, after the frame in flight: no more pages, the
// controller is reset as at the end of an upload, and the log says in red what it holds.
TEST_F(UploadTest, CancelStopsAfterTheFrameInFlightAndResetsTheController) {
    struct Case {
        const char* what;
        int stepsBefore; // steps run before Cancel
        int frames;      // frames the controller got in all
        bool reset;
    };
    // Nine steps are "@U", two whole pages (6) and both halves of the third, so its "@E" is never
    // sent. Likewise 240 is 1 + 79 * 3 + 2, just short of the last page's "@E". With nothing sent
    // there is nothing to reset.
    const Case cases[] = {
        {"before anything was sent", 0, 0, false},
        {"after the mode", 2, 2, true},
        {"in the third page", 9, 9, true},
        {"before the last commit", 240, 240, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own controller and link so that frame and restart counts start at
        // zero; the log is the fixture's and is cleared instead.
        VirtualController sim;
        ComLink fresh(log, views, clock, WithSimulator(sim, {}), portName);
        ASSERT_TRUE(fresh.OpenPort("SIM"));
        clock.Advance(ComLink::kOpenSettleMs);
        log.ClearLog();
        UploadRun run(fresh, WriteImage("cancelled.bin", Uploader::kImageSize));
        for (int i = 0; i < c.stepsBefore; ++i) clock.Advance(run.Step());
        run.Cancel();
        EXPECT_TRUE(run.Cancelled());
        // This single step does all the closing work: it sends "@R" if any frame went out, logs
        // the lines and ends the run.
        clock.Advance(run.Step());
        EXPECT_TRUE(run.Over());
        EXPECT_EQ(run.Result(), UploadResult::Cancelled);
        EXPECT_EQ(sim.FrameCount(), c.frames + (c.reset ? 1 : 0));
        EXPECT_EQ(sim.Restarts(), c.reset ? 1 : 0);
        EXPECT_EQ(Lines(log).back(), kUploadCancelledLine);
        EXPECT_EQ(log.Colour(log.Count() - 1), LogColour::Red);
        if (c.reset) { EXPECT_EQ(Lines(log)[log.Count() - 2], "Resetting target..."); }
        EXPECT_FALSE(fresh.QuietNextFrame);
        run.Step(); // over: nothing more
        EXPECT_EQ(sim.FrameCount(), c.frames + (c.reset ? 1 : 0));
    }
}

TEST_F(UploadTest, AMissingAcknowledgementStopsEverything) {
    // Frame 10 is the third page's "@E": "@U", then three frames per page.
    const std::string path = WriteImage("lost.bin", Uploader::kImageSize);
    lostFrame = 10;
    ASSERT_TRUE(link.OpenPort("SIM"));

    EXPECT_EQ(Upload(path), UploadResult::CommunicationError);
    // The third page's two halves, frames 8 and 9, were acknowledged and brought the count to 3 *
    // 2 = 6; "@E" adds nothing to it.
    EXPECT_EQ(progress.back(), 6);
    EXPECT_EQ(controller.FrameCount(), 10);
    EXPECT_EQ(controller.Restarts(), 0); // no "@R"
    EXPECT_EQ(Lines(log).back(), "Communication Error!");
    EXPECT_EQ(log.Colour(log.Count() - 1), LogColour::Red);
    EXPECT_EQ(controller.Mode(), 1); // left in direct control
}

TEST_F(UploadTest, WithoutAPortTheFirstFrameFails) {
    const std::string path = WriteImage("noport.bin", Uploader::kImageSize);
    EXPECT_EQ(Upload(path), UploadResult::CommunicationError);
    // Even the 0 is reported only after "@U" is acknowledged, so a failed first frame leaves the
    // list empty.
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(views.messages, std::vector<std::string>{PortUnavailableText()});
    const std::vector<std::string> lines = {"Stopping F_UPADTE Proces...", "Communication Error!"};
    EXPECT_EQ(Lines(log), lines);
}

TEST_F(UploadTest, AnUnreadableOrShortImageSendsNoPage) {
    struct Case {
        std::string path;
    };
    // One file does not exist and the other is a single byte short, 5119 instead of 5120; both are
    // refused alike.
    const Case cases[] = {{::testing::TempDir() + "no-such-image.bin"},
                          {WriteImage("short.bin", Uploader::kImageSize - 1)}};
    ASSERT_TRUE(link.OpenPort("SIM"));
    for (const Case& c : cases) {
        // Both cases use the same open link and controller, so frames are counted as a difference
        // and the recorded messages and progress are emptied first.
        const int framesBefore = controller.FrameCount();
        views.messages.clear();
        progress.clear();
        EXPECT_EQ(Upload(c.path), UploadResult::ImageUnreadable);
        EXPECT_EQ(controller.FrameCount() - framesBefore, 1); // the "@U" only
        EXPECT_EQ(views.messages, std::vector<std::string>{ImageUnreadableText(c.path)});
        // The mode frame is acknowledged before the image is found unusable, hence the lone 0.
        EXPECT_EQ(progress, std::vector<int>{0});
    }
    EXPECT_EQ(controller.Restarts(), 0);
}

} // namespace
} // namespace kiv
