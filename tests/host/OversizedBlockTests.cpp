#include "HostFixture.h"

#include <gtest/gtest.h>

// A host that breaks the VST3 contract: prepared for 512 samples, it sends
// one longer block. The module takes it in pieces of the prepared size, so
// the result is exactly that of a host sending 512-sample blocks.
namespace
{
constexpr int preparedBlockSize = 512;

struct OversizedCase
{
    const char* name;
    int blockSize;
    bool sidechain;
};

void PrintTo (const OversizedCase& c, std::ostream* out) { *out << c.name; }

const OversizedCase oversizedCases[] = {
    { "OneSampleMore", preparedBlockSize + 1, false },
    { "EightTimesAsLong", 8 * preparedBlockSize, false },
    { "LongerThanTheRenderersLongest", 20000, false },
    { "EightTimesAsLongWithASidechain", 8 * preparedBlockSize, true },
};

// Noise on the main channels, a louder burst on the sidechain's.
juce::AudioBuffer<float> testSignal (int channels, int length)
{
    juce::AudioBuffer<float> buffer (channels, length);
    juce::Random random (21);
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < length; ++i)
            buffer.setSample (c, i, (c < 2 ? 0.25f : (i < length / 4 ? 0.9f : 0.0f)) * (random.nextFloat() - 0.5f));
    return buffer;
}

std::unique_ptr<HostedSorvane> echoingHost (bool sidechain)
{
    HostSettings settings;
    settings.blockSize = preparedBlockSize;
    settings.sidechain = sidechain ? juce::AudioChannelSet::stereo() : juce::AudioChannelSet::disabled();
    auto host = HostedSorvane::create (settings);
    if (host == nullptr)
        return nullptr;
    // Repeats every 20 ms, so several fall inside one long block.
    const std::pair<const char*, const char*> values[] = { { "sync", "Off" }, { "timeMs", "20" }, { "feedback", "70" }, { "mix", "60" }, { "ducking", "0.8" }, { "duckSource", sidechain ? "External SC" : "Internal" } };
    for (const auto& [id, text] : values)
        host->setText (id, text);
    return host;
}

class OversizedBlockTest : public ::testing::TestWithParam<OversizedCase>
{
};

TEST_P (OversizedBlockTest, IsProcessedAsThePreparedBlocksWouldBe)
{
    const auto& c = GetParam();
    auto oversized = echoingHost (c.sidechain);
    auto reference = echoingHost (c.sidechain);
    ASSERT_NE (oversized, nullptr);
    ASSERT_NE (reference, nullptr);

    const auto channels = c.sidechain ? 4 : 2;
    auto once = testSignal (channels, c.blockSize);
    auto inBlocks = once;

    oversized->process (once);
    reference->processInBlocks (inBlocks, preparedBlockSize);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < c.blockSize; ++i)
            ASSERT_EQ (once.getSample (ch, i), inBlocks.getSample (ch, i)) << "channel " << ch << ", sample " << i;
}

INSTANTIATE_TEST_SUITE_P (Host, OversizedBlockTest, ::testing::ValuesIn (oversizedCases), [] (const auto& row)
                          { return std::string (row.param.name); });
} // namespace
