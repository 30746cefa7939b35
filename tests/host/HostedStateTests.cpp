#include "ExpectedParameters.h"
#include "HostFixture.h"

#include <gtest/gtest.h>

namespace
{
struct Setting
{
    const char* id;
    const char* text;
};

// A value away from the default for every parameter, as the host shows it.
const Setting changedSettings[] = {
    { "bypass", "On" },
    { "sync", "Off" },
    { "division", "1/16" },
    { "timeMs", "812.3" },
    { "mode", "Mid/Side" },
    { "feedback", "71.4" },
    { "tone", "2345" },
    { "hpf", "333" },
    { "modDepth", "6.66" },
    { "modRate", "1.234" },
    { "saturation", "0.777" },
    { "ducking", "0.500" },
    { "mix", "63.2" },
    { "outputDb", "-7.5" },
    { "duckSource", "External SC" },
    { "duckAttack", "12.3" },
    { "duckRelease", "456" },
    { "duckSens", "-3.3" },
};
} // namespace

TEST (HostedState, SecondInstanceRestoresEveryValueAndThePresetName)
{
    auto first = HostedSorvane::create();
    ASSERT_NE (first, nullptr);
    first->plugin().setCurrentProgram (17);
    for (const auto& s : changedSettings)
        first->setText (s.id, s.text);
    for (const auto& s : changedSettings)
        ASSERT_EQ (first->text (s.id), juce::String (s.text)) << s.id;

    const auto saved = first->saveState();

    auto second = HostedSorvane::create();
    ASSERT_NE (second, nullptr);
    second->restoreState (saved);

    ASSERT_EQ ((size_t) std::size (changedSettings), Expected::parameters.size());
    for (const auto& s : changedSettings)
    {
        EXPECT_EQ (second->text (s.id), juce::String (s.text)) << s.id;
        EXPECT_EQ (second->normalised (s.id), first->normalised (s.id)) << s.id;
    }

    const auto xml = second->savedPluginXml();
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "PARAMS");
    EXPECT_EQ (xml->getStringAttribute ("presetName"), "Slapback");
    EXPECT_FALSE (xml->getBoolAttribute ("isUserPreset"));
}
