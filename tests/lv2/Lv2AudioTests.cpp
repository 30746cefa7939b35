/*
 * Sends an impulse through the LV2 plug-in and judges it by the repeat that comes out. The tests
 * that compare settings make a new instance for each one, so no echo tail or parameter value
 * carries over. The order stays the same: create, set the plain echo, apply what the case changes,
 * settle, then process. Positions and heights are read from the first output channel only.
 */
#include "Lv2TestSupport.h"

using namespace Lv2TestSupport;

namespace
{
// The repeat of an impulse through a plain echo of timeMs: its position and height.
std::pair<int, float> echoOfImpulse (Lv2Instance& plugin, float timeMs, const StereoAudio* sidechain = nullptr)
{
    // The 4096 samples past the expected position leave room for a late repeat to be found and
    // measured.
    const int length = samplesFor (timeMs) + 4096;
    const auto output = plugin.process (impulse (length), sidechain);
    // The loudest sample is taken for the repeat, which holds only while nothing else in the
    // output, such as the impulse itself, is louder.
    const int at = peakIndex (output[0]);
    return { at, std::abs (output[0][(size_t) at]) };
}
} // namespace

TEST (Lv2Audio, AnEchoLandsAtTheTimeSetByPatchSet)
{
    LOAD_LV2_BUNDLE (bundle);
    for (const float timeMs : { 120.0f, 333.3f, 750.0f })
    {
        SCOPED_TRACE (timeMs);
        auto plugin = Lv2Instance::create (*bundle);
        ASSERT_NE (plugin, nullptr);
        setPlainEcho (*plugin, timeMs);
        settle (*plugin);

        const auto [at, height] = echoOfImpulse (*plugin, timeMs);
        EXPECT_NEAR (at, samplesFor (timeMs), 1);
        EXPECT_GT (height, 0.5f);
    }
}

// The host's "enabled" port and the plug-in's own bypass each bypass it;
// neither overrides the other.
TEST (Lv2Audio, TheEnabledPortAndTheBypassParameterEachBypassIt)
{
    struct Row
    {
        float enabledPort;
        float bypassParameter;
        bool repeats;
    };
    const Row rows[] = {
        { 1.0f, 0.0f, true },
        { 0.0f, 0.0f, false },
        { 1.0f, 1.0f, false },
        { 0.0f, 1.0f, false },
    };
    LOAD_LV2_BUNDLE (bundle);
    constexpr float timeMs = 250.0f;
    for (const auto& row : rows)
    {
        SCOPED_TRACE ("enabled " + std::to_string (row.enabledPort) + ", bypass " + std::to_string (row.bypassParameter));
        auto plugin = Lv2Instance::create (*bundle);
        ASSERT_NE (plugin, nullptr);
        setPlainEcho (*plugin, timeMs);
        plugin->set ("bypass", row.bypassParameter);
        ASSERT_TRUE (plugin->setControl ("enabled", row.enabledPort));
        settle (*plugin);

        const auto output = plugin->process (impulse (samplesFor (timeMs) + 4096));
        float repeat = 0.0f;
        // Looks only within two samples of the expected position. The loudest sample would not do
        // here: a bypassed plug-in may pass the impulse itself, which must not count as a repeat.
        for (int i = samplesFor (timeMs) - 2; i <= samplesFor (timeMs) + 2; ++i)
            repeat = std::max (repeat, std::abs (output[0][(size_t) i]));
        if (row.repeats)
            EXPECT_GT (repeat, 0.5f);
        else
            EXPECT_LT (repeat, 1.0e-4f);
    }
}

TEST (Lv2Audio, AHostConnectingOnlyTheRequiredPortsRunsIt)
{
    // lilv-based hosts leave every port the TTL calls optional unconnected.
    LOAD_LV2_BUNDLE (bundle);
    Lv2Settings settings;
    settings.leaveOptionalPortsUnconnected = true;
    auto plugin = Lv2Instance::create (*bundle, settings);
    ASSERT_NE (plugin, nullptr);
    setPlainEcho (*plugin, 250.0f);
    settle (*plugin);

    const auto [at, height] = echoOfImpulse (*plugin, 250.0f);
    EXPECT_NEAR (at, samplesFor (250.0f), 1);
    EXPECT_GT (height, 0.5f);
}

TEST (Lv2Audio, ASignalOnTheSidechainDucksTheRepeatsAndSilenceThereDoesNot)
{
    LOAD_LV2_BUNDLE (bundle);
    const float timeMs = 200.0f;
    const auto duckedBy = [&] (float sidechainLevel)
    {
        auto plugin = Lv2Instance::create (*bundle);
        // ASSERT_NE cannot be used in a lambda that returns a value, hence the check and the early
        // return.
        EXPECT_NE (plugin, nullptr);
        if (plugin == nullptr)
            return 0.0f;
        setPlainEcho (*plugin, timeMs);
        plugin->set ("ducking", 1.0f);
        plugin->set ("duckSource", 1.0f);
        settle (*plugin);

        // Has to be as long as the impulse echoOfImpulse makes, since both go through the same
        // process call.
        auto sidechain = silence (samplesFor (timeMs) + 4096);
        for (auto& channel : sidechain)
            std::fill (channel.begin(), channel.end(), sidechainLevel);
        return echoOfImpulse (*plugin, timeMs, &sidechain).second;
    };

    const float undisturbed = duckedBy (0.0f);
    const float underAKick = duckedBy (0.9f);
    EXPECT_GT (undisturbed, 0.5f);
    // A twentieth is about 26 dB down: a repeat of 0.6 must fall below 0.03. The height is the
    // channel's loudest sample, so the limit holds for the whole output.
    EXPECT_LT (underAKick, undisturbed * 0.05f);
}
