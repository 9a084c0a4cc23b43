// The real port path: QtSerialPort on the slave side of a pseudo-terminal, with the
// simulated controller answering on the master side. A pseudo-terminal has no modem
// lines, so every exchange waits out its handshake deadline (on the manual clock) and
// then writes, as with a controller that never raises DSR.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <atomic>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

#include "core/link/ComLink.hpp"
#include "core/link/Frame.hpp"
#include "core/link/ManualClock.hpp"
#include "core/link/VirtualController.hpp"
#include "core/model/Views.hpp"
#include "core/model/MessageLog.hpp"
#include "qtio/PortList.hpp"
#include "qtio/QtSerialPort.hpp"

namespace kiv {
namespace {

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "test_qtio";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) static QCoreApplication app(argc, argv);
}

// The controller's end of the line: frames in, answers out, on a thread of its own.
class PtyController {
public:
    PtyController() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
        slaveName_ = ptsname(master_);
        // Held open so the master does not see a hang-up before the port opens.
        keepSlave_ = open(slaveName_.c_str(), O_RDWR | O_NOCTTY);
        thread_ = std::thread([this] { Serve(); });
    }
    ~PtyController() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (keepSlave_ >= 0) close(keepSlave_);
        if (master_ >= 0) close(master_);
    }

    const std::string& SlaveName() const { return slaveName_; }
    // The line settings of the terminal as the port left them.
    bool LineSettings(termios& out) const { return tcgetattr(keepSlave_, &out) == 0; }
    void SetAnswering(bool on) { answering_ = on; }
    // Answers every frame with these bytes instead of the controller's reply.
    void SetFixedReply(std::string reply) {
        std::lock_guard<std::mutex> lock(mutex_);
        fixedReply_ = std::move(reply);
    }

    template <typename F>
    auto With(F f) {
        std::lock_guard<std::mutex> lock(mutex_);
        return f(controller_, received_);
    }

private:
    void Serve() {
        std::string buffer;
        while (!stop_) {
            pollfd p{master_, POLLIN, 0};
            if (poll(&p, 1, 10) <= 0 || !(p.revents & POLLIN)) continue;
            char bytes[128];
            const ssize_t n = read(master_, bytes, sizeof bytes);
            if (n <= 0) continue;
            buffer.append(bytes, static_cast<std::size_t>(n));
            while (buffer.size() >= kFrameSize) {
                std::string reply;
                {
                    std::lock_guard<std::mutex> lock(mutex_);
                    received_.push_back(buffer.substr(0, kFrameSize));
                    reply = fixedReply_.empty() ? controller_.Answer(buffer.substr(0, kFrameSize)) : fixedReply_;
                }
                buffer.erase(0, kFrameSize);
                if (answering_) (void)!write(master_, reply.data(), reply.size());
            }
        }
    }

    int master_ = -1;
    int keepSlave_ = -1;
    std::string slaveName_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> answering_{true};
    std::mutex mutex_;
    VirtualController controller_;
    std::vector<std::string> received_;
    std::string fixedReply_;
};

struct QtSerialPortTest : ::testing::Test {
    void SetUp() override {
        EnsureApplication();
        ASSERT_FALSE(pty.SlaveName().empty()) << "no pseudo-terminal";
    }

    PtyController pty;
    ManualClock clock;
    Views views;
    MessageLog log{[] { return std::string("12:00:00"); }};
    std::string portName;
    ComLink link{log, views, clock, [](const std::string&) { return std::make_unique<qt::QtSerialPort>(); },
                 portName};
};

TEST_F(QtSerialPortTest, ExchangesFramesWithAControllerBehindARealPort) {
    ASSERT_TRUE(link.OpenPort(pty.SlaveName()));

    const std::int64_t start = clock.Peek();
    link.SendFrame(std::string{'@', 'U', '\x01'});
    // No modem lines: the frame went out once the deadline had passed.
    EXPECT_GE(clock.Peek() - start, ComLink::kHandshakeMs);
    ASSERT_EQ(link.LastReply().size(), 40u);
    EXPECT_EQ(link.LastReply().substr(2, 2), "OK");

    pty.With([](VirtualController& vc, auto&) { vc.SetFeedbackByte(0, 0x81); });
    link.SendFrame("@F");
    ASSERT_EQ(link.LastReply().size(), 40u);
    EXPECT_EQ(static_cast<unsigned char>(link.LastReply()[2]), 0x81);

    pty.With([](VirtualController& vc, std::vector<std::string>& received) {
        EXPECT_EQ(vc.Mode(), 1);
        ASSERT_EQ(received.size(), 2u);
        EXPECT_EQ(received[1], BuildFrame("@F")); // every byte arrived as sent
    });
}

TEST_F(QtSerialPortTest, OpensAt38400EightNoneOneWithoutFlowControlAndRaw) {
    ASSERT_TRUE(link.OpenPort(pty.SlaveName()));
    termios t{};
    ASSERT_TRUE(pty.LineSettings(t));
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B38400));
    EXPECT_EQ(cfgetispeed(&t), static_cast<speed_t>(B38400));
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(t.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u) << "parity, two stop bits or hardware flow control";
    EXPECT_NE(t.c_cflag & CREAD, 0u);
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF | IXANY), 0u) << "software flow control";
    // Binary: nothing turns CR into LF, strips the eighth bit, or echoes.
    EXPECT_EQ(t.c_iflag & (ICRNL | INLCR | IGNCR | ISTRIP | INPCK | PARMRK), 0u);
    EXPECT_EQ(t.c_oflag & OPOST, 0u);
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
}

TEST_F(QtSerialPortTest, ControlBytesPassBothWaysUnchanged) {
    ASSERT_TRUE(link.OpenPort(pty.SlaveName()));
    // CR, LF, XON, XOFF, NUL and 0xFF: each one a terminal or a flow control would eat
    // or change.
    const std::string awkward("\r\n\x11\x13\x00\xff", 6);
    std::string reply = "@N" + awkward;
    reply += awkward;
    reply.resize(kFrameSize, '\xff');
    pty.SetFixedReply(reply);

    const std::string command = "@N" + awkward + awkward;
    link.SendFrame(command);
    pty.With([&](VirtualController&, std::vector<std::string>& received) {
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0], BuildFrame(command));
    });
    EXPECT_EQ(link.LastReply(), reply);
}

TEST_F(QtSerialPortTest, ASilentControllerGivesAnEmptyReply) {
    ASSERT_TRUE(link.OpenPort(pty.SlaveName()));
    pty.SetAnswering(false);
    link.SendFrame("@N");
    EXPECT_TRUE(link.LastReply().empty());
    EXPECT_EQ(log.Count(), 1); // the frame trace, no reply trace
}

TEST_F(QtSerialPortTest, AMissingDeviceFailsToOpenButIsRemembered) {
    EXPECT_FALSE(link.OpenPort("/dev/kiv-no-such-port"));
    EXPECT_FALSE(link.IsOpen());
    EXPECT_EQ(portName, "/dev/kiv-no-such-port");
    // The system's own reason, not the link's stand-in.
    EXPECT_FALSE(link.OpenError().empty());
    EXPECT_NE(link.OpenError(), "the port cannot be opened");
}

TEST(PortList, EndsWithTheSimulator) {
    EnsureApplication();
    const std::vector<std::string> ports = qt::ListPorts();
    ASSERT_FALSE(ports.empty());
    EXPECT_EQ(ports.back(), "SIM");
}

} // namespace
} // namespace kiv
