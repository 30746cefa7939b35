#include "PluginProcessor.h"

#include <gtest/gtest.h>

namespace
{
struct ExpectedFloat
{
    const char* id;
    const char* name;
    float start, end, step, skew, defaultValue;
    const char* label;
};

// Independent copy of the parameter table the host must see.
const ExpectedFloat expectedFloats[] = {
    { "timeMs", "Time", 1.0f, 2000.0f, 0.1f, 0.4f, 375.0f, "ms" },
    { "feedback", "Feedback", 0.0f, 95.0f, 0.1f, 1.0f, 35.0f, "%" },
    { "tone", "Tone", 200.0f, 18000.0f, 1.0f, 0.5f, 6000.0f, "Hz" },
    { "hpf", "HPF", 20.0f, 800.0f, 1.0f, 0.6f, 120.0f, "Hz" },
    { "modDepth", "Mod Depth", 0.0f, 8.0f, 0.01f, 1.0f, 2.5f, "ms" },
    { "modRate", "Mod Rate", 0.01f, 2.0f, 0.001f, 0.7f, 0.13f, "Hz" },
    { "saturation", "Saturation", 0.0f, 1.0f, 0.001f, 1.0f, 0.25f, "" },
    { "ducking", "Ducking", 0.0f, 1.0f, 0.001f, 1.0f, 0.0f, "" },
    { "mix", "Mix", 0.0f, 100.0f, 0.1f, 1.0f, 21.0f, "%" },
    { "outputDb", "Output", -24.0f, 12.0f, 0.1f, 1.0f, 0.0f, "dB" },
    { "duckAttack", "Duck Attack", 0.1f, 50.0f, 0.1f, 0.7f, 5.0f, "ms" },
    { "duckRelease", "Duck Release", 10.0f, 800.0f, 1.0f, 0.7f, 120.0f, "ms" },
    { "duckSens", "Duck Sens", -12.0f, 24.0f, 0.1f, 1.0f, 0.0f, "dB" },
};
} // namespace

TEST (ParameterLayout, HostSeesEighteenParametersInTableOrder)
{
    SorvaneProcessor processor;
    const auto& params = processor.getParameters();
    const char* expectedOrder[] = { "bypass", "sync", "division", "timeMs", "mode", "feedback", "tone", "hpf", "modDepth", "modRate", "saturation", "ducking", "mix", "outputDb", "duckSource", "duckAttack", "duckRelease", "duckSens" };

    ASSERT_EQ (params.size(), 18);
    for (int i = 0; i < 18; ++i)
    {
        auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*> (params[i]);
        ASSERT_NE (withId, nullptr);
        EXPECT_EQ (withId->paramID, expectedOrder[i]);
        EXPECT_EQ (withId->getVersionHint(), 1);
        EXPECT_TRUE (withId->isAutomatable());
        EXPECT_FALSE (withId->isMetaParameter());
    }
}
