#include "ProcessorHarness.h"

#include <gtest/gtest.h>

using namespace ProcessorHarness;

namespace
{
constexpr double rate = 48000.0;
} // namespace

// The processor tells the editor whether a sidechain arrives, from the bus
// layout the host gives it.
TEST (Ducking, SidechainStateFollowsTheBus)
{
    const struct
    {
        int sidechainChannels;
        bool active;
    } cases[] = { { 0, false }, { 1, true }, { 2, true } };
    for (const auto& c : cases)
    {
        SorvaneProcessor processor;
        prepare (processor, rate, 64, 2, c.sidechainChannels);
        auto io = silence (2 + c.sidechainChannels, 64);
        render (processor, io);
        EXPECT_EQ (processor.feed.sidechainActive.load(), c.active) << c.sidechainChannels << " channels";
    }
}
