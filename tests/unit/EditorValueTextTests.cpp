/*
 * Checks the wording of the values the editor shows. The formatting functions are first called
 * directly with values at the points where their form changes. The fixture tests then set
 * parameters and read the text from the knobs' sliders, which also shows that each knob is joined
 * to the right parameter and formatter. The delay time has two sources, the knob's own value or
 * the delay the engine publishes, and sync decides between them.
 */
#include "EditorFixture.h"
#include "gui/ValueFormatters.h"

#include <functional>

TEST (EditorValueText, NumberFormsSuffixesAndSigns)
{
    struct Case
    {
        std::function<juce::String (double)> format;
        double value;
        const char* expected;
    };
    // The plus sign follows the value and not the rounded text: 0.05 reads "0.1 dB" without a
    // sign, while 0.1 has one. Divisions are cut to a whole index and held within the list, so 4.9
    // counts as 4, -3 as the first entry and 12 as the last. The values cast from float carry
    // float rounding error, as parameter values do, and it must not show.
    const Case cases[] = {
        { ValueText::percent, 35.0, "35.0 %" },
        { ValueText::percent, 0.0, "0.0 %" },
        { ValueText::tone, 999.0, "999.0 Hz" },
        { ValueText::tone, 1000.0, "1.0 kHz" },
        { ValueText::tone, 12500.0, "12.5 kHz" },
        { ValueText::lowCut, 120.0, "120 Hz" },
        { ValueText::signedDecibels, 3.0, "+3.0 dB" },
        { ValueText::signedDecibels, 0.1, "+0.1 dB" },
        { ValueText::signedDecibels, 0.05, "0.1 dB" },
        { ValueText::signedDecibels, 0.0, "0.0 dB" },
        { ValueText::signedDecibels, -6.0, "-6.0 dB" },
        { ValueText::attack, 5.0, "5.0 ms" },
        { ValueText::attack, 10.0, "10 ms" },
        { ValueText::attack, 12.5, "12.5 ms" },
        { ValueText::release, 120.0, "120 ms" },
        { ValueText::amountPercent, 0.25, "25 %" },
        { ValueText::amountPercent, (double) 0.333f, "33.3 %" },
        { ValueText::amountPercent, 1.0, "100 %" },
        { ValueText::modDepth, 2.5, "2.50 ms" },
        { ValueText::modRate, (double) 0.13f, "0.13 Hz" },
        { ValueText::division, 2.0, "1/4D" },
        { ValueText::division, 7.0, "1/16D" },
        { ValueText::division, 4.9, "1/8D" },
        { ValueText::division, -3.0, "1/2" },
        { ValueText::division, 12.0, "1/16D" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (c.format (c.value), c.expected) << "value " << c.value;
}

TEST (EditorValueText, TimeShowsThePublishedDelayWhileSynced)
{
    // The first number is the knob's value and the last the published delay. The published one
    // keeps up to three decimals, so 468.75 gets no padding and a third of a second ends at
    // 333.333.
    EXPECT_EQ (ValueText::time (350.0, true, 468.75), "468.75 ms");
    EXPECT_EQ (ValueText::time (350.0, false, 468.75), "350.0 ms");
    EXPECT_EQ (ValueText::time (350.0, true, 1.0 / 3.0 * 1000.0), "333.333 ms");
}

// Adds nothing to the fixture. GoogleTest takes the suite's name from the class, so this gives the
// knob tests a name of their own.
class EditorKnobText : public EditorFixture
{
};

// Each knob shows its own parameter in its own words.
TEST_F (EditorKnobText, EveryKnobShowsItsParameter)
{
    // While synced, the time knob would show the engine's delay instead of the 350 ms set below.
    setParameter (Param::sync.id, 0.0f);
    struct Case
    {
        KnobParts knob;
        const char* parameterID;
        float value;
        const char* expected;
    };
    const Case cases[] = {
        { knob ("timeKnob"), Param::timeMs.id, 350.0f, "350.0 ms" },
        { knob ("divisionKnob"), Param::division.id, 5.0f, "1/8T" },
        { knob ("feedbackKnob"), Param::feedback.id, 35.0f, "35.0 %" },
        { knob ("mixKnob"), Param::mix.id, 21.0f, "21.0 %" },
        { knob ("outputKnob"), Param::outputDb.id, -6.0f, "-6.0 dB" },
        { knob ("toneKnob"), Param::tone.id, 12500.0f, "12.5 kHz" },
        { knob ("lowCutKnob"), Param::lowCut.id, 120.0f, "120 Hz" },
        { knob ("saturationKnob"), Param::saturation.id, 0.333f, "33.3 %" },
        { knob ("modDepthKnob"), Param::modDepth.id, 2.5f, "2.50 ms" },
        { knob ("modRateKnob"), Param::modRate.id, 0.13f, "0.13 Hz" },
        { knob ("duckAmountKnob"), Param::ducking.id, 1.0f, "100 %" },
        { knob ("duckAttackKnob"), Param::duckAttack.id, 12.5f, "12.5 ms" },
        { knob ("duckReleaseKnob"), Param::duckRelease.id, 120.0f, "120 ms" },
        { knob ("duckSensKnob"), Param::duckSens.id, 3.0f, "+3.0 dB" },
    };

    for (const auto& c : cases)
    {
        setParameter (c.parameterID, c.value);
        EXPECT_EQ (shownText (c.knob.slider), c.expected) << c.parameterID;
    }
}

TEST_F (EditorKnobText, SyncedTimeShowsTheEngineDelayWhateverTheKnob)
{
    // Stands in for the engine's published delay. Sync is not set here, so the test relies on the
    // fixture starting with it on, and tick() lets the editor take the value up.
    processor.feed.targetDelayMs = 468.75f;
    setParameter (Param::timeMs.id, 350.0f);
    tick();

    EXPECT_EQ (shownText (knob ("timeKnob").slider), "468.75 ms");
}
