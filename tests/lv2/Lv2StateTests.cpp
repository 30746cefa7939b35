#include "Lv2TestSupport.h"

using namespace Lv2TestSupport;

namespace
{
// The state an instance saves after playing a plain echo at ms; empty if
// the instance did not start.
std::string stateOfAPlainEcho (Lv2Bundle& bundle, float ms)
{
    auto first = Lv2Instance::create (bundle);
    if (first == nullptr)
        return {};
    setPlainEcho (*first, ms);
    first->process (silence (512));
    return first->saveState();
}
} // namespace

TEST (Lv2State, ASavedStateBringsTheSettingsIntoAFreshInstance)
{
    LOAD_LV2_BUNDLE (bundle);
    const auto saved = stateOfAPlainEcho (*bundle, 412.5f);
    ASSERT_FALSE (saved.empty());

    auto second = Lv2Instance::create (*bundle);
    ASSERT_NE (second, nullptr);
    ASSERT_TRUE (second->restoreState (saved));
    settle (*second);

    const auto output = second->process (impulse (samplesFor (412.5f) + 4096));
    EXPECT_NEAR (peakIndex (output[0]), samplesFor (412.5f), 1);
    EXPECT_NEAR (peakIndex (output[1]), samplesFor (412.5f), 1);
}

TEST (Lv2State, TheBundlesPresetsAreTheFactoryPrograms)
{
    struct Row
    {
        const char* preset;
        float firstRepeatMs;
        float modDepthMs; // how far the preset's modulation may move the repeat
    };
    // Free-running presets, so the repeat does not depend on a tempo.
    const Row rows[] = { { "Slapback", 120.0f, 0.5f }, { "Throw Last Note", 375.0f, 3.0f } };

    LOAD_LV2_BUNDLE (bundle);
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.preset);
        auto plugin = Lv2Instance::create (*bundle);
        ASSERT_NE (plugin, nullptr);
        ASSERT_TRUE (plugin->loadPreset (row.preset));
        settle (*plugin);

        const auto output = plugin->process (impulse (samplesFor (row.firstRepeatMs + row.modDepthMs) + 256));
        // Either side may carry the first repeat (ping-pong); look past the dry impulse.
        std::vector<float> louder (output[0].size());
        for (size_t i = 0; i < louder.size(); ++i)
            louder[i] = std::max (std::abs (output[0][i]), std::abs (output[1][i]));
        const int repeat = peakIndex (louder, samplesFor (10.0f));
        EXPECT_NEAR (repeat, samplesFor (row.firstRepeatMs), samplesFor (row.modDepthMs) + 2);
        EXPECT_GT (louder[(size_t) repeat], 0.05f);
    }
}

// A state string whose size prefix claims more than its text holds, as a
// damaged project might carry, once made JUCE's decoder ask for almost
// 2^64 bytes and throw out of the host's call. Now it restores nothing.
TEST (Lv2State, AStateStringClaimingMoreThanItHoldsChangesNothing)
{
    LOAD_LV2_BUNDLE (bundle);
    const auto saved = stateOfAPlainEcho (*bundle, 412.5f);
    const auto name = saved.find ("StateString");
    ASSERT_NE (name, std::string::npos) << saved;
    const auto sizeStart = saved.find ('"', name) + 1;
    const auto dot = saved.find ('.', sizeStart);
    ASSERT_NE (dot, std::string::npos);

    // A stray character before the dot: the decoder still reads the number that leads.
    for (const char* claimed : { "-78", "99999999999", "-1x", "99999999999 " })
    {
        SCOPED_TRACE (claimed);
        auto damaged = saved;
        damaged.replace (sizeStart, dot - sizeStart, claimed);

        auto second = Lv2Instance::create (*bundle);
        ASSERT_NE (second, nullptr);
        setPlainEcho (*second, 200.0f);
        second->process (silence (512));
        second->restoreState (damaged);
        settle (*second);

        const auto output = second->process (impulse (samplesFor (412.5f) + 4096));
        EXPECT_NEAR (peakIndex (output[0]), samplesFor (200.0f), 1);
    }
}
