#include "ExpectedParameters.h"
#include "HostFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
juce::NormalisableRange<float> rangeOf (const Expected::Parameter& p) { return { p.start, p.end, p.step, p.skew }; }

bool isStepped (const Expected::Parameter& p) { return p.kind != Expected::Kind::real; }

// The real value a normalised one stands for, on the parameter's step.
float realValueOf (const Expected::Parameter& p, float normalised)
{
    const auto range = rangeOf (p);
    return range.snapToLegalValue (range.convertFrom0to1 (normalised));
}

const Expected::Parameter& expected (const char* id)
{
    for (const auto& p : Expected::parameters)
        if (juce::String (p.id) == id)
            return p;
    ADD_FAILURE() << "no parameter " << id;
    return Expected::parameters.front();
}

// What the host shows equals what the plug-in holds: a toggle's or a
// choice's normalised value exactly, a number's on the same step.
testing::AssertionResult hostShowsWhatThePluginHolds (HostedSorvane& host)
{
    const auto xml = host.savedPluginXml();
    if (xml == nullptr)
        return testing::AssertionFailure() << "no plug-in state";

    for (const auto& p : Expected::parameters)
    {
        const auto* child = xml->getChildByAttribute ("id", p.id);
        if (child == nullptr)
            return testing::AssertionFailure() << p.id << " is missing from the plug-in's state";
        const auto held = (float) child->getDoubleAttribute ("value");
        const auto shown = host.normalised (p.id);
        const auto range = rangeOf (p);
        const bool same = isStepped (p) ? shown == range.convertTo0to1 (held)
                                        : std::abs (realValueOf (p, shown) - held) <= 1.0e-4f * std::max (1.0f, std::abs (held));
        if (! same)
            return testing::AssertionFailure() << p.id << ": the host shows " << shown << " (" << host.text (p.id) << "), the plug-in holds " << held;
    }
    return testing::AssertionSuccess();
}

// Normalised values as a validator sends them: random ones for numbers;
// for toggles and choices a value a random distance just below or above one
// of their snap points (half-way between two steps). Round k takes snap
// point k mod n and side (k / n) mod 2 of a parameter with n snap points, so
// the seeds' first rounds go through both sides of every snap point.
float validatorValue (juce::Random& random, const Expected::Parameter& p, int round)
{
    if (! isStepped (p))
        return random.nextFloat();
    const auto intervals = (int) (p.end - p.start);
    const auto snapPoint = ((float) (round % intervals) + 0.5f) / (float) intervals;
    const auto side = (round / intervals) % 2 == 0 ? -1.0f : 1.0f;
    return juce::jlimit (0.0f, 1.0f, snapPoint + side * (0.001f + 0.05f * random.nextFloat()));
}

void setAll (HostedSorvane& host, juce::Random& random, int round)
{
    for (const auto& p : Expected::parameters)
        host.setNormalised (p.id, validatorValue (random, p, round));
}

std::vector<float> hostValues (HostedSorvane& host)
{
    std::vector<float> values;
    for (const auto& p : Expected::parameters)
        values.push_back (host.normalised (p.id));
    return values;
}
} // namespace

// A validator's state test: random values, save, other random values,
// restore, then every value the host reads must be within 0.1 of what it
// read after the first round.
class HostedStateRoundTrip : public testing::TestWithParam<int>
{
};

TEST_P (HostedStateRoundTrip, TheHostReadsBackTheFirstRoundAfterARestore)
{
    auto host = HostedSorvane::create();
    ASSERT_NE (host, nullptr);
    juce::Random random (GetParam());

    setAll (*host, random, GetParam());
    ASSERT_TRUE (host->waitUntil ([&]
                                  { return (bool) hostShowsWhatThePluginHolds (*host); }))
        << hostShowsWhatThePluginHolds (*host).message();
    const auto firstRound = hostValues (*host);
    const auto saved = host->saveState();

    // Any other round: often the same on/off or entry by another raw value,
    // which the parameter tree skips on restoring.
    setAll (*host, random, random.nextInt (1000));
    host->restoreState (saved);

    EXPECT_TRUE (hostShowsWhatThePluginHolds (*host)) << "straight after the restore";
    const auto restored = hostValues (*host);
    for (size_t i = 0; i < firstRound.size(); ++i)
    {
        const auto& p = Expected::parameters[i];
        if (isStepped (p))
            EXPECT_EQ (restored[i], firstRound[i]) << p.id;
        else
            EXPECT_NEAR (restored[i], firstRound[i], 0.1f) << p.id;
    }

    // Nothing the plug-in still had to say about the second round undoes it.
    host->waitUntil ([]
                     { return false; });
    EXPECT_TRUE (hostShowsWhatThePluginHolds (*host)) << "after the message threads ran";
    EXPECT_EQ (hostValues (*host), restored);
}

// 0 to 13 go through both sides of the division's seven snap points.
INSTANTIATE_TEST_SUITE_P (Seeds, HostedStateRoundTrip, testing::Range (0, 30));

TEST (HostedValueSync, AValueBetweenStepsReachesThePluginAndComesBackOnTheNearerStep)
{
    struct Row
    {
        const char* id;
        float sent;
        float held; // the real value the plug-in holds
    };
    const Row rows[] = {
        { "bypass", 0.49f, 0.0f },
        { "sync", 0.678576f, 1.0f },
        { "sync", 0.3f, 0.0f },
        { "division", 0.5f, 4.0f },
        { "division", 0.49f, 3.0f },
        { "mode", 0.17f, 1.0f },
        { "mode", 0.16f, 0.0f },
        { "duckSource", 0.51f, 1.0f },
        { "duckSource", 0.49f, 0.0f },
    };

    auto host = HostedSorvane::create();
    ASSERT_NE (host, nullptr);
    for (const auto& row : rows)
    {
        SCOPED_TRACE (juce::String (row.id) + " sent " + juce::String (row.sent));
        host->setNormalised (row.id, row.sent);
        const auto onStep = rangeOf (expected (row.id)).convertTo0to1 (row.held);
        EXPECT_TRUE (host->waitUntil ([&]
                                      { return host->normalised (row.id) == onStep; }))
            << host->normalised (row.id);
        EXPECT_EQ (host->pluginValue (row.id), row.held);
        EXPECT_TRUE (hostShowsWhatThePluginHolds (*host));
    }
}

TEST (HostedValueSync, ABlobWithValuesBetweenStepsIsRestoredOnThem)
{
    struct Row
    {
        const char* id;
        const char* stored;
        float held;
    };
    const Row rows[] = {
        { "bypass", "0.2", 0.0f },
        { "sync", "0.678", 1.0f },
        { "division", "2.6", 3.0f },
        { "mode", "1.4", 1.0f },
        { "duckSource", "0.51", 1.0f },
        { "hpf", "120.4", 120.0f },
    };

    // Twice: from the default settings, and over the same on/off and entries
    // already set, which the parameter tree would skip.
    for (const bool sameValuesFirst : { false, true })
    {
        SCOPED_TRACE (sameValuesFirst ? "over the same values" : "over the defaults");
        auto host = HostedSorvane::create();
        ASSERT_NE (host, nullptr);
        if (sameValuesFirst)
            for (const auto& row : rows)
                host->setNormalised (row.id, rangeOf (expected (row.id)).convertTo0to1 (row.held));

        // The plug-in's own state with values it would never write.
        auto state = host->savedPluginXml();
        ASSERT_NE (state, nullptr);
        for (const auto& row : rows)
            state->getChildByAttribute ("id", row.id)->setAttribute ("value", row.stored);
        juce::MemoryBlock blob;
        juce::AudioProcessor::copyXmlToBinary (*state, blob);
        host->restorePluginBlob (blob);

        EXPECT_TRUE (hostShowsWhatThePluginHolds (*host));
        for (const auto& row : rows)
        {
            EXPECT_EQ (host->pluginValue (row.id), row.held) << row.id;
            EXPECT_EQ (host->normalised (row.id), rangeOf (expected (row.id)).convertTo0to1 (row.held)) << row.id;
        }
    }
}
