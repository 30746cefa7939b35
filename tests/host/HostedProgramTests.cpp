/*
 * Checks that a program change is complete by the time the call returns, and that edits made
 * straight afterwards are not overwritten by it. The host's values are compared with those in the
 * saved XML, or with known texts, with no waiting in between. The last test then processes blocks,
 * in which a program value arriving late would undo the edit.
 */
#include "ExpectedParameters.h"
#include "HostFixture.h"

#include <gtest/gtest.h>

TEST (HostedPrograms, TheHostReadsEveryProgramsValuesAsSoonAsItChangesIt)
{
    auto host = HostedSorvane::create();
    ASSERT_NE (host, nullptr);

    // Counts down because a fresh instance already stands at program 0: this way each call, the
    // first included, asks for a program other than the current one.
    for (int program = (int) Expected::programNames.size() - 1; program >= 0; --program)
    {
        SCOPED_TRACE (Expected::programNames[(size_t) program]);
        host->plugin().setCurrentProgram (program);

        // No pause: every value reached the host before the call returned.
        const auto xml = host->savedPluginXml();
        ASSERT_NE (xml, nullptr);
        EXPECT_EQ (xml->getStringAttribute ("presetName"), juce::String (Expected::programNames[(size_t) program]));
        for (const auto& p : Expected::parameters)
        {
            const auto held = (float) xml->getChildByAttribute ("id", p.id)->getDoubleAttribute ("value");
            const juce::NormalisableRange<float> range { p.start, p.end, p.step, p.skew };
            // The host's value is normalised, so it is mapped through the parameter's skewed range
            // and snapped to its step before comparing. The tolerance grows with the value: 0.075
            // for a held 750, but never less than 0.0001.
            EXPECT_NEAR (range.snapToLegalValue (range.convertFrom0to1 (host->normalised (p.id))), held, 1.0e-4f * std::max (1.0f, std::abs (held))) << p.id;
        }
    }
}

TEST (HostedPrograms, SlapbackShowsItsOwnTimesInTheHost)
{
    auto host = HostedSorvane::create();
    ASSERT_NE (host, nullptr);
    host->plugin().setCurrentProgram (17);

    const std::pair<const char*, const char*> shown[] = { { "sync", "Off" }, { "timeMs", "120.0" }, { "mode", "Stereo" }, { "feedback", "20.0" }, { "tone", "12000" }, { "hpf", "300" }, { "mix", "11.0" } };
    for (const auto& [id, text] : shown)
        EXPECT_EQ (host->text (id), juce::String (text)) << id;
    EXPECT_EQ (host->plugin().getCurrentProgram(), 17);
}

TEST (HostedPrograms, AnEditRightAfterAProgramChangeSurvivesTheNextBlock)
{
    // With the transport standing (no blocks in between, as in a stopped
    // host) and playing.
    for (const bool playing : { false, true })
    {
        SCOPED_TRACE (playing ? "playing" : "stopped");
        auto host = HostedSorvane::create();
        ASSERT_NE (host, nullptr);
        TempoPlayHead transport (120.0, 48000.0, playing);
        auto block = silentStereo (512);
        host->process (block, &transport);

        host->plugin().setCurrentProgram (9);
        // Both edits differ from what program 9 loads, 55.0 and mode 0, so a program value landing
        // late would show.
        host->setText ("feedback", "61.3");
        host->setText ("mode", "Cross");
        host->process (block, &transport);
        host->process (block, &transport);

        EXPECT_EQ (host->text ("feedback"), "61.3");
        // Read by pluginValue as well as by text, so that the host and the plug-in cannot disagree
        // unnoticed.
        EXPECT_NEAR (host->pluginValue ("feedback"), 61.3f, 1.0e-3f);
        EXPECT_EQ (host->pluginValue ("mode"), 2.0f);
        // The rest of the program stays.
        EXPECT_EQ (host->pluginValue ("tone"), 4000.0f);
        EXPECT_EQ (host->text ("tone"), "4000");
    }
}
