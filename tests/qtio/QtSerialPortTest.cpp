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
#include <thread>
#include <unistd.h>

#include "core/link/ComLink.hpp"
#include "core/link/Frame.hpp"
#include "core/link/ManualClock.hpp"
#include "core/link/VirtualController.hpp"
#include "core/model/Views.hpp"
#include "core/shell/MessageLog.hpp"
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
    void SetAnswering(bool on) { answering_ = on; }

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
                    reply = controller_.Answer(buffer.substr(0, kFrameSize));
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
}

TEST(PortList, EndsWithTheSimulator) {
    EnsureApplication();
    const std::vector<std::string> ports = qt::ListPorts();
    ASSERT_FALSE(ports.empty());
    EXPECT_EQ(ports.back(), "SIM");
}

} // namespace
} // namespace kiv
