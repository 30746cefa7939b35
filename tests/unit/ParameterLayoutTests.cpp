/*
 * Pins down the parameters as a host sees them: order, types, ranges, defaults, and the conversion
 * between normalised positions, real values and text. The first two tests compare the processor
 * with a table of expectations, and the others run short lists of cases through one processor
 * each. Saved sessions and automation rely on these properties, so a failure here can mean that
 * existing projects would load or play differently.
 */
#include "ExpectedParameters.h"
#include "SettingsProbe.h"
#include "plugin/PluginProcessor.h"

#include <gtest/gtest.h>

namespace
{
juce::RangedAudioParameter& parameterOf (SorvaneProcessor& processor, const char* id)
{
    auto* parameter = processor.parameters.getParameter (id);
    EXPECT_NE (parameter, nullptr) << id;
    return *parameter;
}

// Tells the kind by the parameter's concrete class, as the range alone would not do: a float
// parameter could also run from 0 to 1 in whole steps.
bool hasExpectedType (const juce::RangedAudioParameter& parameter, Expected::Kind kind)
{
    switch (kind)
    {
        case Expected::Kind::boolean:
            return dynamic_cast<const juce::AudioParameterBool*> (&parameter) != nullptr;
        case Expected::Kind::choice:
            return dynamic_cast<const juce::AudioParameterChoice*> (&parameter) != nullptr;
        case Expected::Kind::real:
            return dynamic_cast<const juce::AudioParameterFloat*> (&parameter) != nullptr;
    }
    return false;
}
} // namespace

TEST (ParameterLayout, HostSeesEveryParameterInTableOrder)
{
    SorvaneProcessor processor;
    const auto& params = processor.getParameters();
    const auto expectedOrder = Expected::ids();

    // Stops the test if the counts differ, since the loop uses one index for both lists.
    ASSERT_EQ ((size_t) params.size(), expectedOrder.size());
    for (int i = 0; i < params.size(); ++i)
    {
        // The processor lists its parameters by a base class that has no ID, so the cast is needed
        // to reach it.
        auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*> (params[i]);
        ASSERT_NE (withId, nullptr);
        EXPECT_EQ (withId->paramID, expectedOrder[(size_t) i]);
        EXPECT_EQ (withId->getVersionHint(), 1);
        EXPECT_TRUE (withId->isAutomatable());
        EXPECT_FALSE (withId->isMetaParameter());
    }
}

TEST (ParameterLayout, EveryParameterMatchesTheExpectedTable)
{
    SorvaneProcessor processor;
    ASSERT_EQ (processor.getParameters().size(), (int) Expected::parameters.size());

    for (size_t i = 0; i < Expected::parameters.size(); ++i)
    {
        const auto& expected = Expected::parameters[i];
        // Adds the parameter's ID to any failure in this round of the loop, as the checks below do
        // not name it.
        SCOPED_TRACE (expected.id);
        auto& parameter = parameterOf (processor, expected.id);
        const auto& range = parameter.getNormalisableRange();

        EXPECT_EQ (parameter.getParameterIndex(), (int) i);
        EXPECT_TRUE (hasExpectedType (parameter, expected.kind));
        EXPECT_EQ (parameter.getName (100), expected.name);
        EXPECT_EQ (parameter.getLabel(), expected.label);
        EXPECT_EQ (range.start, expected.start);
        EXPECT_EQ (range.end, expected.end);
        EXPECT_EQ (range.interval, expected.step);
        EXPECT_EQ (range.skew, expected.skew);
        EXPECT_FALSE (range.symmetricSkew);
        // Snapping to the step may move a value by an ulp (0.13 Hz).
        EXPECT_FLOAT_EQ (parameter.convertFrom0to1 (parameter.getDefaultValue()), expected.defaultValue);
        // Reads the value through the processor as well, so that the default is checked both in
        // the parameter's definition and in its current state.
        EXPECT_FLOAT_EQ (rawValue (processor, expected.id), expected.defaultValue);
        EXPECT_FALSE (parameter.isOrientationInverted());
        EXPECT_EQ (parameter.getCategory(), juce::AudioProcessorParameter::genericParameter);

        // Only choice parameters have a list of entries. Their order counts, because the value is
        // the index of the entry.
        if (auto* choice = dynamic_cast<juce::AudioParameterChoice*> (&parameter))
        {
            juce::StringArray expectedChoices;
            for (const auto* entry : expected.choices)
                expectedChoices.add (entry);
            EXPECT_EQ (choice->choices, expectedChoices);
        }
    }
}

TEST (ParameterLayout, NormalisedPositionsMapThroughTheSkew)
{
    struct Case
    {
        const char* id;
        float normalised;
        float expected;
        // Zero asks for an exact match, which suits the ends of a range and whole indices.
        float tolerance;
    };
    // For timeMs at 0.5 the skew gives 0.5 ^ (1 / 0.4) = 0.177 of the range, so 1 + 0.177 * 1999
    // is about 354.4. Without skew it would be about 1000. Choices spread evenly: division has
    // indices 0 to 7, so 3/7 is index 3.
    const Case cases[] = {
        { "timeMs", 0.0f, 1.0f, 0.0f },
        { "timeMs", 1.0f, 2000.0f, 0.0f },
        { "timeMs", 0.5f, 354.4f, 0.05f }, // skew 0.4 gives the low end more travel
        { "tone", 0.5f, 4650.0f, 0.5f },
        { "outputDb", 0.0f, -24.0f, 0.0f },
        { "duckSens", 0.0f, -12.0f, 0.0f },
        { "mix", 0.5f, 50.0f, 0.0f },
        { "division", 3.0f / 7.0f, 3.0f, 0.0f },
        { "mode", 1.0f, 3.0f, 0.0f },
        { "sync", 0.0f, 0.0f, 0.0f },
        { "sync", 1.0f, 1.0f, 0.0f },
    };

    SorvaneProcessor processor;
    for (const auto& c : cases)
    {
        auto& parameter = parameterOf (processor, c.id);
        parameter.setValueNotifyingHost (c.normalised);
        EXPECT_NEAR (rawValue (processor, c.id), c.expected, c.tolerance) << c.id << " at " << c.normalised;
    }
}

TEST (ParameterLayout, ValuesSnapToTheNearestStepAndClampToTheRange)
{
    struct Case
    {
        const char* id;
        // In the parameter's own unit, not normalised, and on purpose off the step or outside the
        // range.
        float set;
        float expected;
    };
    // For hpf with a step of 1, 120.4 goes down to 120 and 120.6 up to 121, while 5 is below the
    // range and becomes its start, 20. A choice is rounded in the same way, so mode 1.4 becomes
    // index 1.
    const Case cases[] = {
        { "hpf", 120.4f, 120.0f },
        { "hpf", 120.6f, 121.0f },
        { "hpf", 5.0f, 20.0f },
        { "timeMs", 0.5f, 1.0f },
        { "timeMs", 3000.0f, 2000.0f },
        { "timeMs", 812.34f, 812.3f },
        { "feedback", 35.04f, 35.0f },
        { "feedback", 120.0f, 95.0f },
        { "modRate", 0.1304f, 0.13f },
        { "modDepth", 2.506f, 2.51f },
        { "outputDb", -30.0f, -24.0f },
        { "division", 9.0f, 7.0f },
        { "mode", 1.4f, 1.0f },
    };

    SorvaneProcessor processor;
    for (const auto& c : cases)
    {
        setRealValue (processor, c.id, c.set);
        EXPECT_FLOAT_EQ (rawValue (processor, c.id), c.expected) << c.id << " set to " << c.set;
    }
}

TEST (ParameterLayout, HostTextShowsAsManyDecimalsAsTheStep)
{
    struct Case
    {
        const char* id;
        float value;
        const char* text;
    };
    // Trailing zeros are kept, so 2.5 with two decimals reads 2.50, and the unit is not part of
    // the text. Choices show the entry at the index and switches show Off or On.
    const Case cases[] = {
        { "timeMs", 375.0f, "375.0" },
        { "tone", 6000.0f, "6000" },
        { "hpf", 800.0f, "800" },
        { "modDepth", 2.5f, "2.50" },
        { "modRate", 0.13f, "0.130" },
        { "saturation", 1.0f, "1.000" },
        { "outputDb", -24.0f, "-24.0" },
        { "duckSens", -3.3f, "-3.3" },
        { "division", 7.0f, "1/16D" },
        { "mode", 3.0f, "Mid/Side" },
        { "duckSource", 1.0f, "External SC" },
        { "sync", 0.0f, "Off" },
        { "bypass", 1.0f, "On" },
    };

    SorvaneProcessor processor;
    for (const auto& c : cases)
    {
        auto& parameter = parameterOf (processor, c.id);
        // getText expects a normalised value, hence the conversion first. The 100 is the longest
        // text allowed, ample for these cases.
        EXPECT_EQ (parameter.getText (parameter.convertTo0to1 (c.value), 100), c.text) << c.id;
    }
}

TEST (ParameterLayout, HostTextIsReadBackAsAValue)
{
    struct Case
    {
        const char* id;
        const char* text;
        float expected;
    };
    // Typed text may carry a unit, as in "500 ms", and is snapped and clamped like any other
    // value: 120.4 becomes 120 and a feedback of 200 becomes 95. Switches also accept lower case.
    const Case cases[] = {
        { "timeMs", "500", 500.0f },
        { "timeMs", "500 ms", 500.0f },
        { "hpf", "120.4", 120.0f },
        { "outputDb", "-3.5", -3.5f },
        { "feedback", "200", 95.0f },
        { "division", "1/4D", 2.0f },
        { "mode", "Cross", 2.0f },
        { "duckSource", "External SC", 1.0f },
        { "sync", "Off", 0.0f },
        { "bypass", "on", 1.0f },
    };

    SorvaneProcessor processor;
    for (const auto& c : cases)
    {
        auto& parameter = parameterOf (processor, c.id);
        // getValueForText returns a normalised position and leaves the parameter as it is, so the
        // result is converted back to a real value to compare it.
        EXPECT_FLOAT_EQ (parameter.convertFrom0to1 (parameter.getValueForText (c.text)), c.expected) << c.id << " from \"" << c.text << "\"";
    }
}
