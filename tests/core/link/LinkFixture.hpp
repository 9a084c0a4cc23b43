// A link on a scripted line with a manual clock: what the COM box's tests and its
// commands' tests start from.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/link/ComLink.hpp"
#include "core/link/FakeLine.hpp"

namespace kiv::test {

struct LinkFixture : ::testing::Test {
    ManualClock clock;
    FakeLine line{clock};
    RecordingViews views;
    MessageLog log = MakeLog();
    std::string portName;
    ComLink link{log, views, clock, line.Factory(), portName};
};

} // namespace kiv::test
