/*
 * Checks the parameters as a host sees them: their order, names, texts and steps, their grouping,
 * and the way typed text travels to the plug-in and back. The expected values come from the tables
 * in Expected, and a parameter's own id is turned into the host's through vst3ParameterID before
 * the two are compared. The last test sets text between two processed blocks and reads the outcome
 * from the saved XML.
 */
#include "ExpectedParameters.h"
#include "HostFixture.h"
#include "HostedParameterLookup.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

TEST (HostedParameters, HostListsTheNineteenInOrderThenTheProgramParameter)
{
    auto host = HostedSorvane::create();
    ASSERT_NE (host, nullptr);
    const auto& params = host->plugin().getParameters();

    // The one extra is the program parameter, which the host lists last. The test stops here on a
    // wrong count, since the loop indexes the host's list by the expected one.
    ASSERT_EQ (params.size(), (int) Expected::parameters.size() + 1);
    for (size_t i = 0; i < Expected::parameters.size(); ++i)
    {
        const auto& expected = Expected::parameters[i];
        // The parameter ID is only available on the hosted parameter type, hence the cast.
        auto* hosted = dynamic_cast<juce::HostedAudioProcessorParameter*> (params[(int) i]);
        ASSERT_NE (hosted, nullptr);
        SCOPED_TRACE (expected.id);

        EXPECT_EQ (hosted->getParameterID(), HostSupport::vst3ParameterID (expected.id));
        EXPECT_EQ (hosted->getName (100), juce::String (expected.name));
        EXPECT_EQ (hosted->getLabel(), juce::String (expected.label));
        // A fresh instance must stand at its defaults, so the current value's text and the default
        // value's text are both held against the same string.
        EXPECT_EQ (hosted->getCurrentValueAsText(), juce::String (expected.defaultText));
        EXPECT_EQ (hosted->getText (hosted->getDefaultValue(), 100), juce::String (expected.defaultText));
        EXPECT_TRUE (hosted->isAutomatable());
        // Step counts are compared for switches and choices only: a switch has 2, a choice as many
        // as it has entries.
        if (expected.kind != Expected::Kind::real)
        {
            EXPECT_EQ (hosted->getNumSteps(), expected.kind == Expected::Kind::boolean ? 2 : (int) expected.choices.size());
        }
    }

    auto* program = params.getLast();
    EXPECT_EQ (program->getName (100), "Program");
    EXPECT_EQ (program->getNumSteps(), (int) Expected::programNames.size());
    EXPECT_EQ (program->getCurrentValueAsText(), juce::String (Expected::programNames.front()));
}

namespace
{
// Each stretch of the host's parameter tree as one line, "group: ids", "" for
// parameters outside every group; the host's own program parameter left out.
std::vector<std::string> stretchesShownBy (juce::AudioPluginInstance& plugin)
{
    // Maps back from the host's ID to the plug-in's own, as the tree hands out parameters that
    // know only the former.
    std::map<juce::String, std::string> idOfHostID;
    for (const auto& parameter : Expected::parameters)
        idOfHostID[HostSupport::vst3ParameterID (parameter.id)] = parameter.id;
    const auto idsOf = [&] (const juce::Array<juce::AudioProcessorParameter*>& parameters)
    {
        std::string ids;
        // An ID that is not in the map adds nothing, which is how the program parameter drops out.
        // The cast is to a reference, so a parameter of another type would throw instead of being
        // skipped.
        for (auto* parameter : parameters)
            if (const auto found = idOfHostID.find (dynamic_cast<juce::HostedAudioProcessorParameter&> (*parameter).getParameterID()); found != idOfHostID.end())
                ids += " " + found->second;
        return ids;
    };

    std::vector<std::string> stretches;
    // Walks the top level only. A node is either a group, whose parameters are gathered with those
    // of its subgroups, or a single parameter, for which getGroup returns null.
    for (const auto* node : plugin.getParameterTree())
    {
        const auto* group = node->getGroup();
        const auto ids = group != nullptr ? idsOf (group->getParameters (true)) : idsOf ({ node->getParameter() });
        // Each parameter outside the groups makes a line of its own, so two such neighbours x and
        // y give ": x" and ": y", not one line with both. A node without known ids gives no line.
        if (! ids.empty())
            stretches.push_back ((group != nullptr ? group->getName().toStdString() : std::string()) + ":" + ids);
    }
    return stretches;
}
} // namespace

TEST (HostedParameters, HostShowsTheEditorSectionsAsGroupsInHostOrder)
{
    std::vector<std::string> expected;
    for (const auto& group : Expected::groups)
    {
        // Must build the same format as stretchesShownBy: the name, a colon, then a space before
        // each id.
        std::string line = std::string (group.name) + ":";
        for (const auto* id : group.ids)
            line += std::string (" ") + id;
        expected.push_back (line);
    }

    auto host = HostedSorvane::create();
    ASSERT_NE (host, nullptr);
    EXPECT_EQ (stretchesShownBy (host->plugin()), expected);
}

TEST (HostedParameters, TypedTextReachesThePluginAndComesBackFormatted)
{
    struct Case
    {
        const char* id;
        const char* typed;
        const char* shown;
    };
    // Some texts come back changed: 812.34 is rounded to 812.3, while 5000 and -20 lie outside
    // their ranges and return as the limits 2000.0 and -12.0. Choices and switches return as
    // typed.
    const Case cases[] = {
        { "timeMs", "812.34", "812.3" },
        { "timeMs", "5000", "2000.0" },
        { "hpf", "120.4", "120" },
        { "modDepth", "6.666", "6.67" },
        { "modRate", "1.2344", "1.234" },
        { "outputDb", "-7.5", "-7.5" },
        { "duckSens", "-20", "-12.0" },
        { "mode", "Mid/Side", "Mid/Side" },
        { "division", "1/16D", "1/16D" },
        { "duckSource", "External SC", "External SC" },
        { "sync", "Off", "Off" },
        { "bypass", "On", "On" },
    };

    auto host = HostedSorvane::create();
    ASSERT_NE (host, nullptr);
    for (const auto& c : cases)
    {
        host->setText (c.id, c.typed);
        EXPECT_EQ (host->text (c.id), juce::String (c.shown)) << c.id << " typed as " << c.typed;
    }
}

TEST (HostedParameters, ChangesDuringPlaybackReachThePluginWithTheNextBlock)
{
    HostSettings settings;
    auto host = HostedSorvane::create (settings);
    ASSERT_NE (host, nullptr);
    TempoPlayHead transport (128.0, settings.sampleRate);
    auto buffer = silentStereo (settings.blockSize);

    // One block runs with the old values first, so the edits below fall in the middle of playback
    // and not before it.
    host->process (buffer, &transport);
    transport.advance (settings.blockSize);
    host->setText ("feedback", "80");
    host->setText ("mode", "Cross");
    host->process (buffer, &transport);

    const auto xml = host->savedPluginXml();
    ASSERT_NE (xml, nullptr);
    // The state holds plain values, not normalised ones: 80 % is 80.0, and the choice "Cross" is
    // the number 2.0.
    EXPECT_EQ (xml->getChildByAttribute ("id", "feedback")->getDoubleAttribute ("value"), 80.0);
    EXPECT_EQ (xml->getChildByAttribute ("id", "mode")->getDoubleAttribute ("value"), 2.0);
}
