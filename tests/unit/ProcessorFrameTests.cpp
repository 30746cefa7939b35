/*
 * Checks what a host can learn from the processor before any audio runs: accepted bus layouts, bus
 * names, the bypass parameter, the state of a fresh instance and the delay it publishes. Each test
 * builds its own processors, so none depends on what another left behind.
 */
#include "ExpectedParameters.h"
#include "SettingsProbe.h"
#include "plugin/PluginProcessor.h"

#include <gtest/gtest.h>

namespace
{
using Set = juce::AudioChannelSet;

struct LayoutCase
{
    const char* what;
    std::vector<Set> inputs, outputs;
    bool accepted;
};

// Inputs are listed as main, then sidechain. The main buses must both be mono or both stereo; the
// sidechain may be missing, disabled, mono or stereo whatever the main width. Some refused rows
// have no output or no buses at all, so the rule has to cope with empty lists.
const LayoutCase layoutCases[] = {
    { "stereo, sidechain disabled", { Set::stereo(), Set::disabled() }, { Set::stereo() }, true },
    { "mono, sidechain disabled", { Set::mono(), Set::disabled() }, { Set::mono() }, true },
    { "stereo, mono sidechain", { Set::stereo(), Set::mono() }, { Set::stereo() }, true },
    { "stereo, stereo sidechain", { Set::stereo(), Set::stereo() }, { Set::stereo() }, true },
    { "mono, stereo sidechain", { Set::mono(), Set::stereo() }, { Set::mono() }, true },
    { "stereo without a sidechain bus", { Set::stereo() }, { Set::stereo() }, true },
    { "mono in, stereo out", { Set::mono(), Set::disabled() }, { Set::stereo() }, false },
    { "stereo in, mono out", { Set::stereo(), Set::disabled() }, { Set::mono() }, false },
    { "input disabled", { Set::disabled(), Set::disabled() }, { Set::stereo() }, false },
    { "output disabled", { Set::stereo(), Set::disabled() }, { Set::disabled() }, false },
    { "no output bus", { Set::stereo() }, {}, false },
    { "no buses at all", {}, {}, false },
    { "5.1 main buses", { Set::create5point1(), Set::disabled() }, { Set::create5point1() }, false },
    { "three-channel sidechain", { Set::stereo(), Set::createLCR() }, { Set::stereo() }, false },
    { "four-channel sidechain", { Set::stereo(), Set::quadraphonic() }, { Set::stereo() }, false },
};
} // namespace

TEST (ProcessorFrame, BusLayoutRuleAcceptsOnlyMatchingMonoOrStereo)
{
    SorvaneProcessor processor;
    for (const auto& c : layoutCases)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.addArray (c.inputs.data(), (int) c.inputs.size());
        layout.outputBuses.addArray (c.outputs.data(), (int) c.outputs.size());
        EXPECT_EQ (processor.isBusesLayoutSupported (layout), c.accepted) << c.what;
    }
}

TEST (ProcessorFrame, BusesAreNamedAndTheSidechainStartsDisabled)
{
    SorvaneProcessor processor;
    // Asserted, because getBus returns null for an index past the end and the lines below
    // dereference it.
    ASSERT_EQ (processor.getBusCount (true), 2);
    ASSERT_EQ (processor.getBusCount (false), 1);
    EXPECT_EQ (processor.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (processor.getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (processor.getBus (true, 1)->getName(), "Sidechain");
    EXPECT_EQ (processor.getMainBusNumInputChannels(), 2);
    EXPECT_EQ (processor.getMainBusNumOutputChannels(), 2);
    EXPECT_FALSE (processor.getBus (true, 1)->isEnabled());
    // The layout the bus would take once enabled, which it keeps while it is off.
    EXPECT_EQ (processor.getBus (true, 1)->getDefaultLayout(), Set::stereo());
}

TEST (ProcessorFrame, BypassParameterIsTheHostsBypass)
{
    SorvaneProcessor processor;
    auto* bypass = processor.getBypassParameter();
    ASSERT_NE (bypass, nullptr);
    // The same object, not just an equal value: the host's bypass and the stored parameter cannot
    // drift apart.
    EXPECT_EQ (bypass, processor.parameters.getParameter ("bypass"));
}

TEST (ProcessorFrame, FreshProcessorHoldsTheInitPresetAtDefaults)
{
    SorvaneProcessor processor;

    EXPECT_EQ (processor.getName(), "Sorvane");
    EXPECT_FALSE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_TRUE (processor.hasEditor());
    EXPECT_EQ (processor.parameters.state.getType().toString(), "PARAMS");
    EXPECT_EQ (processor.presetManager.getCurrentName(), "Init (Dotted 1/8)");
    EXPECT_FALSE (processor.presetManager.isCurrentUserPreset());
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    for (const auto& expected : Expected::parameters)
        EXPECT_FLOAT_EQ (rawValue (processor, expected.id), expected.defaultValue) << expected.id;
}

TEST (ProcessorFrame, PublishesItsSyncedDelayBeforeTheFirstBlock)
{
    // A dotted eighth at 138 BPM, the tempo used until a host reports one.
    const float dottedEighthAt138 = 60000.0f / 138.0f * 0.75f;

    SorvaneProcessor processor;
    // A beat lasts 60000 / 138 = 434.78 ms and a dotted eighth is three quarters of it, 326.09 ms.
    // It has to be there before prepareToPlay is called.
    EXPECT_NEAR (processor.feed.targetDelayMs.load(), dottedEighthAt138, 0.01f);

    processor.parameters.getParameter ("division")->setValueNotifyingHost (0.0f); // 1/2
    processor.prepareToPlay (48000.0, 512);
    // Dividing by 1.5 takes the dot away and leaves an eighth of 217.39 ms; four of them make the
    // half note, 869.57 ms. No block has been processed here either.
    EXPECT_NEAR (processor.feed.targetDelayMs.load(), 4.0f * dottedEighthAt138 / 1.5f, 0.01f);
}
