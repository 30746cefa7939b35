/*
 * Saves the state of one instance, restores it into a second, and checks that the second matches.
 * Values are compared through the host, while the preset name and the A/B slot are read from the
 * second's saved XML.
 */
#include "ChangedValues.h"
#include "ExpectedParameters.h"
#include "HostFixture.h"

#include <gtest/gtest.h>

TEST (HostedState, SecondInstanceRestoresEveryValueAndThePresetName)
{
    auto first = HostedSorvane::create();
    ASSERT_NE (first, nullptr);
    // The program comes before the edits, which it would otherwise overwrite; its name must
    // outlast them.
    first->plugin().setCurrentProgram (17);
    for (const auto& s : Changed::values)
        first->setText (s.id, s.text);
    // Makes sure the texts took hold first, so a later mismatch points to saving or restoring.
    for (const auto& s : Changed::values)
        ASSERT_EQ (first->text (s.id), juce::String (s.text)) << s.id;

    const auto saved = first->saveState();

    auto second = HostedSorvane::create();
    ASSERT_NE (second, nullptr);
    second->restoreState (saved);

    // Ties the list of changed values to the parameter count, so an added parameter cannot go
    // untested.
    ASSERT_EQ (Changed::values.size(), Expected::parameters.size());
    for (const auto& s : Changed::values)
    {
        EXPECT_EQ (second->text (s.id), juce::String (s.text)) << s.id;
        // Compared exactly, since the displayed text is rounded and could hide a small difference.
        EXPECT_EQ (second->normalised (s.id), first->normalised (s.id)) << s.id;
    }

    const auto xml = second->savedPluginXml();
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "PARAMS");
    EXPECT_EQ (xml->getStringAttribute ("presetName"), "Slapback");
    EXPECT_FALSE (xml->getBoolAttribute ("isUserPreset"));
}

TEST (HostedState, TheABComparisonTravelsWithTheStateThroughTheHost)
{
    auto first = HostedSorvane::create();
    ASSERT_NE (first, nullptr);
    const auto saved = first->saveState();

    auto second = HostedSorvane::create();
    ASSERT_NE (second, nullptr);
    second->restoreState (saved);

    // The letter in force and the other slot, as a child beside the parameters.
    const auto xml = second->savedPluginXml();
    ASSERT_NE (xml, nullptr);
    const auto* compare = xml->getChildByName ("COMPARE");
    ASSERT_NE (compare, nullptr);
    EXPECT_EQ (compare->getStringAttribute ("inForce"), "A");
}
