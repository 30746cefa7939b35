#include "ExpectedParameters.h"
#include "SettingsProbe.h"
#include "plugin/PluginProcessor.h"

#include <gtest/gtest.h>

namespace
{
// The parameters a preset carries, in the order of the values below.
const auto presetIDs = Expected::ids (false);
constexpr size_t presetValueCount = 18; // all but bypass

struct ExpectedRow
{
    const char* name;
    float values[presetValueCount];
};

// The factory table as it must load, written out independently of the plug-in's.
// clang-format off
const ExpectedRow expectedRows[] = {
    //                             sync div timeMs  mode  fb     tone      hpf     depth rate   sat    duck   mix    out src atk   rel     sens change
    { "Init (Dotted 1/8)",       { 1,   4,  375.0f, 1,    35.0f, 6000.0f,  120.0f, 2.5f, 0.13f, 0.25f, 0.0f,  21.0f, 0,  0,  5.0f, 120.0f, 0, 0 } },
    { "Trance Lead Dotted",      { 1,   4,  375.0f, 1,    42.0f, 5500.0f,  150.0f, 3.0f, 0.11f, 0.3f,  0.0f,  19.0f, 0,  0,  5.0f, 120.0f, 0, 0 } },
    { "Lead Triplet",            { 1,   5,  375.0f, 1,    38.0f, 6500.0f,  180.0f, 2.0f, 0.13f, 0.2f,  0.0f,  18.0f, 0,  0,  5.0f, 120.0f, 0, 0 } },
    { "Lead Wide Ping",          { 1,   4,  375.0f, 1,    45.0f, 7000.0f,  100.0f, 4.0f, 0.09f, 0.35f, 0.0f,  24.0f, 0,  0,  5.0f, 120.0f, 0, 0 } },
    { "Lead Cross Wide",         { 1,   4,  375.0f, 2,    40.0f, 6500.0f,  130.0f, 3.5f, 0.1f,  0.28f, 0.0f,  22.0f, 0,  0,  5.0f, 120.0f, 0, 0 } },
    { "Lead M/S Ethereal",       { 1,   1,  750.0f, 3,    50.0f, 5000.0f,  100.0f, 4.5f, 0.08f, 0.32f, 0.0f,  26.0f, 0,  0,  5.0f, 120.0f, 0, 0 } },
    { "Pluck Dotted 1/16",       { 1,   7,  375.0f, 1,    30.0f, 8000.0f,  200.0f, 1.5f, 0.17f, 0.15f, 0.0f,  14.0f, 0,  0,  5.0f, 120.0f, 0, 0 } },
    { "Pluck Tight",             { 1,   6,  187.5f, 1,    25.0f, 9000.0f,  250.0f, 1.0f, 0.2f,  0.1f,  0.0f,  13.0f, 0,  0,  5.0f, 120.0f, 0, 0 } },
    { "Pluck Cross Rhythmic",    { 1,   7,  187.5f, 2,    28.0f, 7500.0f,  180.0f, 2.0f, 0.15f, 0.18f, 0.0f,  15.0f, 0,  0,  5.0f, 120.0f, 0, 0 } },
    { "Pad Wide",                { 1,   1,  750.0f, 0,    55.0f, 4000.0f,  80.0f,  5.0f, 0.07f, 0.2f,  0.0f,  27.0f, 0,  0,  5.0f, 120.0f, 0, 0 } },
    { "Pad Long Stereo",         { 1,   1,  750.0f, 0,    65.0f, 3500.0f,  60.0f,  6.0f, 0.05f, 0.25f, 0.0f,  31.0f, 0,  0,  5.0f, 120.0f, 0, 0 } },
    { "Pad Cross Ambient",       { 1,   2,  750.0f, 2,    58.0f, 4500.0f,  90.0f,  5.5f, 0.06f, 0.22f, 0.0f,  29.0f, 0,  0,  5.0f, 120.0f, 0, 0 } },
    { "Pad M/S Wide",            { 1,   1,  1000.0f, 3,   62.0f, 3800.0f,  70.0f,  6.5f, 0.04f, 0.28f, 0.0f,  33.0f, 0,  0,  5.0f, 120.0f, 0, 0 } },
    { "Throw Last Note",         { 0,   4,  375.0f, 1,    70.0f, 6000.0f,  120.0f, 3.0f, 0.13f, 0.3f,  0.0f,  41.0f, 0,  0,  5.0f, 120.0f, 0, 0 } },
    { "Throw Ducking",           { 0,   4,  375.0f, 1,    60.0f, 5500.0f,  150.0f, 3.0f, 0.13f, 0.3f,  0.7f,  33.0f, 0,  0,  5.0f, 120.0f, 0, 0 } },
    { "Throw Cross Build",       { 0,   4,  375.0f, 2,    65.0f, 5800.0f,  140.0f, 3.5f, 0.12f, 0.35f, 0.0f,  38.0f, 0,  0,  5.0f, 120.0f, 0, 0 } },
    { "Dub Wide",                { 1,   2,  375.0f, 1,    75.0f, 3000.0f,  200.0f, 6.0f, 0.07f, 0.5f,  0.0f,  50.0f, 0,  0,  5.0f, 120.0f, 0, 0 } },
    { "Slapback",                { 0,   6,  120.0f, 0,    20.0f, 12000.0f, 300.0f, 0.5f, 0.3f,  0.0f,  0.0f,  11.0f, 0,  0,  5.0f, 120.0f, 0, 0 } },
    { "Cross Stereo Width",      { 1,   4,  375.0f, 2,    38.0f, 6800.0f,  110.0f, 3.0f, 0.11f, 0.25f, 0.0f,  23.0f, 0,  0,  5.0f, 120.0f, 0, 0 } },
    { "M/S Side Only",           { 1,   4,  375.0f, 3,    42.0f, 7200.0f,  160.0f, 4.0f, 0.09f, 0.3f,  0.0f,  25.0f, 0,  0,  5.0f, 120.0f, 0, 0 } },
    { "Kick SC Lead",            { 1,   4,  375.0f, 1,    40.0f, 6000.0f,  150.0f, 2.5f, 0.13f, 0.25f, 0.85f, 24.0f, 0,  1,  3.0f, 180.0f, 0, 0 } },
    { "Kick SC Pad",             { 1,   1,  750.0f, 0,    60.0f, 3800.0f,  80.0f,  5.0f, 0.06f, 0.25f, 0.75f, 30.0f, 0,  1,  4.0f, 260.0f, 0, 0 } },
    { "Kick SC Cross",           { 1,   4,  375.0f, 2,    43.0f, 6200.0f,  140.0f, 3.0f, 0.12f, 0.27f, 0.8f,  26.0f, 0,  1,  3.5f, 200.0f, 0, 0 } },
    { "Kick SC M/S",             { 1,   1,  750.0f, 3,    55.0f, 4200.0f,  90.0f,  5.0f, 0.07f, 0.24f, 0.78f, 31.0f, 0,  1,  4.0f, 240.0f, 0, 0 } },
};
// clang-format on

// The plug-in's own table row, read by parameter ID in the order of the values
// above; NaN for a parameter the row does not set.
std::vector<float> valuesOf (const FactoryPreset& p)
{
    std::vector<float> values;
    for (const auto* id : presetIDs)
    {
        const auto set = std::find_if (std::begin (p.values), std::end (p.values), [&] (const PresetValue& v)
                                       { return juce::String (v.parameterID) == id; });
        values.push_back (set != std::end (p.values) ? set->value : std::nanf (""));
    }
    return values;
}

// Moves every preset parameter away from row 0, so that a row that is not
// applied shows.
void scramble (SorvaneProcessor& processor)
{
    for (const auto* id : presetIDs)
        processor.parameters.getParameter (id)->setValueNotifyingHost (0.93f);
}

void expectRowApplied (SorvaneProcessor& processor, const ExpectedRow& row)
{
    EXPECT_EQ (processor.presetManager.getCurrentName(), row.name);
    EXPECT_FALSE (processor.presetManager.isCurrentUserPreset());
    // Exact up to the ulp that snapping to a 0.001 step can add (0.35 becomes
    // 0.001f * 350).
    for (size_t i = 0; i < presetValueCount; ++i)
        EXPECT_FLOAT_EQ (rawValue (processor, presetIDs[i]), row.values[i]) << row.name << ": " << presetIDs[i];
}
} // namespace

TEST (FactoryPresets, TableHoldsTheTwentyFourExpectedRows)
{
    const auto& table = PresetManager::factory();
    ASSERT_EQ (presetIDs.size(), presetValueCount);
    ASSERT_EQ (table.size(), std::size (expectedRows));
    for (size_t row = 0; row < table.size(); ++row)
    {
        EXPECT_STREQ (table[row].name, expectedRows[row].name);
        const auto values = valuesOf (table[row]);
        for (size_t i = 0; i < presetValueCount; ++i)
            EXPECT_EQ (values[i], expectedRows[row].values[i]) << table[row].name << ": " << presetIDs[i];
    }
}

TEST (FactoryPresets, RowZeroEqualsTheParameterDefaults)
{
    SorvaneProcessor processor;
    const auto rowZero = valuesOf (PresetManager::factory().front());
    for (size_t i = 0; i < presetValueCount; ++i)
    {
        const auto* parameter = processor.parameters.getParameter (presetIDs[i]);
        EXPECT_FLOAT_EQ (parameter->convertFrom0to1 (parameter->getDefaultValue()), rowZero[i]) << presetIDs[i];
    }
}

TEST (FactoryPresets, LoadingEveryRowAppliesItsValues)
{
    SorvaneProcessor processor;
    for (int row = 0; row < (int) std::size (expectedRows); ++row)
    {
        scramble (processor);
        processor.presetManager.loadFactory (row);
        expectRowApplied (processor, expectedRows[row]);
    }
}

TEST (FactoryPresets, NoPresetTouchesBypass)
{
    SorvaneProcessor processor;
    for (const auto bypassed : { true, false })
    {
        setRealValue (processor, "bypass", bypassed ? 1.0f : 0.0f);
        for (int row = 0; row < (int) std::size (expectedRows); ++row)
        {
            processor.presetManager.loadFactory (row);
            EXPECT_EQ (rawValue (processor, "bypass"), bypassed ? 1.0f : 0.0f) << expectedRows[row].name;
            processor.setCurrentProgram (row);
            EXPECT_EQ (rawValue (processor, "bypass"), bypassed ? 1.0f : 0.0f) << expectedRows[row].name;
        }
    }
}

TEST (FactoryPresets, IndexOutsideTheTableLoadsNothing)
{
    SorvaneProcessor processor;
    processor.presetManager.loadFactory (5);
    scramble (processor);
    const auto before = settingsOf (processor);

    for (const auto index : { -1, 24, 1000 })
    {
        processor.presetManager.loadFactory (index);
        EXPECT_TRUE (settingsOf (processor) == before) << index;
    }
}

TEST (HostPrograms, ProgramsAreTheFactoryRowsByName)
{
    SorvaneProcessor processor;
    ASSERT_EQ (processor.getNumPrograms(), (int) Expected::programNames.size());
    for (int i = 0; i < processor.getNumPrograms(); ++i)
        EXPECT_EQ (processor.getProgramName (i), Expected::programNames[(size_t) i]);

    EXPECT_EQ (processor.getProgramName (24), "Kick SC M/S");
    EXPECT_EQ (processor.getProgramName (1000), "Kick SC M/S");
    EXPECT_EQ (processor.getProgramName (-1), "Init (Dotted 1/8)");

    processor.changeProgramName (3, "Renamed");
    EXPECT_EQ (processor.getProgramName (3), "Lead Wide Ping");
}

TEST (HostPrograms, SettingAProgramClampsTheIndexAndLoadsThatRow)
{
    struct Case
    {
        int requested, row;
    };
    const Case cases[] = { { 99, 23 }, { -5, 0 }, { 9, 9 }, { 23, 23 }, { 0, 0 } };

    for (const auto& c : cases)
    {
        SorvaneProcessor processor;
        processor.setCurrentProgram (12);
        scramble (processor);

        processor.setCurrentProgram (c.requested);

        EXPECT_EQ (processor.getCurrentProgram(), c.row) << c.requested;
        expectRowApplied (processor, expectedRows[c.row]);
    }
}

TEST (HostPrograms, CurrentProgramFollowsFactoryNamesOnly)
{
    SorvaneProcessor processor;

    processor.presetManager.setCurrentName ("Pad Wide", false);
    EXPECT_EQ (processor.getCurrentProgram(), 9);

    processor.presetManager.setCurrentName ("My Tape Echo", true);
    EXPECT_EQ (processor.getCurrentProgram(), 9);
    EXPECT_EQ (processor.presetManager.getCurrentName(), "My Tape Echo");
    EXPECT_TRUE (processor.presetManager.isCurrentUserPreset());

    processor.presetManager.setCurrentName ("Custom", false);
    EXPECT_EQ (processor.getCurrentProgram(), 9);

    processor.presetManager.setCurrentName ("Slapback", false);
    EXPECT_EQ (processor.getCurrentProgram(), 17);
}

TEST (HostPrograms, PresetChangeCallbackReportsTheStoredName)
{
    SorvaneProcessor processor;
    juce::StringArray names;
    processor.presetManager.onPresetChanged = [&names] (const juce::String& name, bool isUser)
    { names.add (name + (isUser ? " (user)" : "")); };

    processor.presetManager.loadFactory (2);
    processor.presetManager.setCurrentName ("Mine", true);

    EXPECT_EQ (names, juce::StringArray ({ "Lead Triplet", "Mine (user)" }));
}
