/*
 * Checks the factory presets as a table, as parameter values after a load, and as host programs.
 * The expected rows list only what differs from the defaults; the rest is filled in, so both
 * tables become plain vectors in the order of presetIDs and can be compared index by index. Where
 * a load is tested, the parameters are usually scrambled first, so that a value left out shows.
 * The host tests then follow the program index through clamping, user presets and a restored
 * state.
 */
#include "ExpectedParameters.h"
#include "SettingsProbe.h"
#include "plugin/PluginProcessor.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{
// The parameters a preset carries, in host order.
const auto presetIDs = Expected::ids (false);

struct ExpectedRow
{
    const char* name;
    // What the row sets away from the parameters' defaults.
    std::map<std::string, float> changed;

    // Every value the row carries, in the order of presetIDs.
    std::vector<float> values() const
    {
        std::vector<float> result;
        for (const auto* id : presetIDs)
        {
            const auto found = changed.find (id);
            // "Lead Triplet", for example, gives its own division of 5, but names no mode and so
            // takes the default one.
            result.push_back (found != changed.end() ? found->second : defaultOf (id));
        }
        return result;
    }

    static float defaultOf (const std::string& id)
    {
        for (const auto& parameter : Expected::parameters)
            if (parameter.id == id)
                return parameter.defaultValue;
        // An id without an expected parameter fails here, and the NaN makes the comparison that
        // uses it fail as well, since NaN equals nothing.
        ADD_FAILURE() << "no parameter " << id;
        return std::nanf ("");
    }
};

// The factory table as it must load, written out independently of the
// plug-in's: each row by what it sets away from the contract's defaults, so
// a parameter every row leaves at its default needs nothing here.
// clang-format off
const ExpectedRow expectedRows[] = {
    { "Init (Dotted 1/8)", {} },
    { "Trance Lead Dotted", { { "feedback", 42.0f }, { "tone", 5500.0f }, { "hpf", 150.0f }, { "modDepth", 3.0f }, { "modRate", 0.11f }, { "saturation", 0.3f }, { "mix", 19.0f } } },
    { "Lead Triplet", { { "division", 5 }, { "feedback", 38.0f }, { "tone", 6500.0f }, { "hpf", 180.0f }, { "modDepth", 2.0f }, { "saturation", 0.2f }, { "mix", 18.0f } } },
    { "Lead Wide Ping", { { "feedback", 45.0f }, { "tone", 7000.0f }, { "hpf", 100.0f }, { "modDepth", 4.0f }, { "modRate", 0.09f }, { "saturation", 0.35f }, { "mix", 24.0f } } },
    { "Lead Cross Wide", { { "mode", 2 }, { "feedback", 40.0f }, { "tone", 6500.0f }, { "hpf", 130.0f }, { "modDepth", 3.5f }, { "modRate", 0.1f }, { "saturation", 0.28f }, { "mix", 22.0f } } },
    { "Lead M/S Ethereal", { { "division", 1 }, { "timeMs", 750.0f }, { "mode", 3 }, { "feedback", 50.0f }, { "tone", 5000.0f }, { "hpf", 100.0f }, { "modDepth", 4.5f }, { "modRate", 0.08f }, { "saturation", 0.32f }, { "mix", 26.0f } } },
    { "Pluck Dotted 1/16", { { "division", 7 }, { "feedback", 30.0f }, { "tone", 8000.0f }, { "hpf", 200.0f }, { "modDepth", 1.5f }, { "modRate", 0.17f }, { "saturation", 0.15f }, { "mix", 14.0f } } },
    { "Pluck Tight", { { "division", 6 }, { "timeMs", 187.5f }, { "feedback", 25.0f }, { "tone", 9000.0f }, { "hpf", 250.0f }, { "modDepth", 1.0f }, { "modRate", 0.2f }, { "saturation", 0.1f }, { "mix", 13.0f } } },
    { "Pluck Cross Rhythmic", { { "division", 7 }, { "timeMs", 187.5f }, { "mode", 2 }, { "feedback", 28.0f }, { "tone", 7500.0f }, { "hpf", 180.0f }, { "modDepth", 2.0f }, { "modRate", 0.15f }, { "saturation", 0.18f }, { "mix", 15.0f } } },
    { "Pad Wide", { { "division", 1 }, { "timeMs", 750.0f }, { "mode", 0 }, { "feedback", 55.0f }, { "tone", 4000.0f }, { "hpf", 80.0f }, { "modDepth", 5.0f }, { "modRate", 0.07f }, { "saturation", 0.2f }, { "mix", 27.0f } } },
    { "Pad Long Stereo", { { "division", 1 }, { "timeMs", 750.0f }, { "mode", 0 }, { "feedback", 65.0f }, { "tone", 3500.0f }, { "hpf", 60.0f }, { "modDepth", 6.0f }, { "modRate", 0.05f }, { "mix", 31.0f } } },
    { "Pad Cross Ambient", { { "division", 2 }, { "timeMs", 750.0f }, { "mode", 2 }, { "feedback", 58.0f }, { "tone", 4500.0f }, { "hpf", 90.0f }, { "modDepth", 5.5f }, { "modRate", 0.06f }, { "saturation", 0.22f }, { "mix", 29.0f } } },
    { "Pad M/S Wide", { { "division", 1 }, { "timeMs", 1000.0f }, { "mode", 3 }, { "feedback", 62.0f }, { "tone", 3800.0f }, { "hpf", 70.0f }, { "modDepth", 6.5f }, { "modRate", 0.04f }, { "saturation", 0.28f }, { "mix", 33.0f } } },
    { "Throw Last Note", { { "sync", 0 }, { "feedback", 70.0f }, { "modDepth", 3.0f }, { "saturation", 0.3f }, { "mix", 41.0f } } },
    { "Throw Ducking", { { "sync", 0 }, { "feedback", 60.0f }, { "tone", 5500.0f }, { "hpf", 150.0f }, { "modDepth", 3.0f }, { "saturation", 0.3f }, { "ducking", 0.7f }, { "mix", 33.0f } } },
    { "Throw Cross Build", { { "sync", 0 }, { "mode", 2 }, { "feedback", 65.0f }, { "tone", 5800.0f }, { "hpf", 140.0f }, { "modDepth", 3.5f }, { "modRate", 0.12f }, { "saturation", 0.35f }, { "mix", 38.0f } } },
    { "Dub Wide", { { "division", 2 }, { "feedback", 75.0f }, { "tone", 3000.0f }, { "hpf", 200.0f }, { "modDepth", 6.0f }, { "modRate", 0.07f }, { "saturation", 0.5f }, { "mix", 50.0f } } },
    { "Slapback", { { "sync", 0 }, { "division", 6 }, { "timeMs", 120.0f }, { "mode", 0 }, { "feedback", 20.0f }, { "tone", 12000.0f }, { "hpf", 300.0f }, { "modDepth", 0.5f }, { "modRate", 0.3f }, { "saturation", 0.0f }, { "mix", 11.0f } } },
    { "Cross Stereo Width", { { "mode", 2 }, { "feedback", 38.0f }, { "tone", 6800.0f }, { "hpf", 110.0f }, { "modDepth", 3.0f }, { "modRate", 0.11f }, { "mix", 23.0f } } },
    { "M/S Side Only", { { "mode", 3 }, { "feedback", 42.0f }, { "tone", 7200.0f }, { "hpf", 160.0f }, { "modDepth", 4.0f }, { "modRate", 0.09f }, { "saturation", 0.3f }, { "mix", 25.0f } } },
    { "Kick SC Lead", { { "feedback", 40.0f }, { "hpf", 150.0f }, { "ducking", 0.85f }, { "mix", 24.0f }, { "duckSource", 1 }, { "duckAttack", 3.0f }, { "duckRelease", 180.0f } } },
    { "Kick SC Pad", { { "division", 1 }, { "timeMs", 750.0f }, { "mode", 0 }, { "feedback", 60.0f }, { "tone", 3800.0f }, { "hpf", 80.0f }, { "modDepth", 5.0f }, { "modRate", 0.06f }, { "ducking", 0.75f }, { "mix", 30.0f }, { "duckSource", 1 }, { "duckAttack", 4.0f }, { "duckRelease", 260.0f } } },
    { "Kick SC Cross", { { "mode", 2 }, { "feedback", 43.0f }, { "tone", 6200.0f }, { "hpf", 140.0f }, { "modDepth", 3.0f }, { "modRate", 0.12f }, { "saturation", 0.27f }, { "ducking", 0.8f }, { "mix", 26.0f }, { "duckSource", 1 }, { "duckAttack", 3.5f }, { "duckRelease", 200.0f } } },
    { "Kick SC M/S", { { "division", 1 }, { "timeMs", 750.0f }, { "mode", 3 }, { "feedback", 55.0f }, { "tone", 4200.0f }, { "hpf", 90.0f }, { "modDepth", 5.0f }, { "modRate", 0.07f }, { "saturation", 0.24f }, { "ducking", 0.78f }, { "mix", 31.0f }, { "duckSource", 1 }, { "duckAttack", 4.0f }, { "duckRelease", 240.0f } } },
};
// clang-format on

// The plug-in's own table row, read by parameter ID in the order of the values
// above; NaN for a parameter the row does not set.
std::vector<float> valuesOf (const FactoryPreset& p)
{
    std::vector<float> values;
    for (const auto* id : presetIDs)
    {
        // Searching by ID makes the order inside the plug-in's row irrelevant. The ID is wrapped
        // in a juce::String because two char pointers would be compared by address, not by text.
        const auto set = std::find_if (std::begin (p.values), std::end (p.values), [&] (const PresetValue& v)
                                       { return juce::String (v.parameterID) == id; });
        // NaN is unequal to every number, so a parameter missing from the row fails the caller's
        // comparison without a check of its own.
        values.push_back (set != std::end (p.values) ? set->value : std::nanf (""));
    }
    return values;
}

// Moves every preset parameter away from row 0, so that a row that is not
// applied shows.
void scramble (SorvaneProcessor& processor)
{
    // The call takes a normalised value, so the same 0.93 is within range for parameters with
    // quite different units.
    for (const auto* id : presetIDs)
        processor.parameters.getParameter (id)->setValueNotifyingHost (0.93f);
}

void expectRowApplied (SorvaneProcessor& processor, const ExpectedRow& row)
{
    // Name and user flag are checked with the values, because a load that set the parameters but
    // kept the old name would mislead both the box and the host.
    EXPECT_EQ (processor.presetManager.getCurrentName(), row.name);
    EXPECT_FALSE (processor.presetManager.isCurrentUserPreset());
    // Exact up to the ulp that snapping to a 0.001 step can add (0.35 becomes
    // 0.001f * 350).
    const auto values = row.values();
    for (size_t i = 0; i < presetIDs.size(); ++i)
        EXPECT_FLOAT_EQ (rawValue (processor, presetIDs[i]), values[i]) << row.name << ": " << presetIDs[i];
}
} // namespace

TEST (FactoryPresets, TableHoldsTheTwentyFourExpectedRows)
{
    const auto& table = PresetManager::factory();
    // Both counts are asserted first, as the loops index the two tables together. With as many
    // values as there are IDs, and every ID found below, a row has no room for a duplicate or a
    // stray one.
    ASSERT_EQ (presetIDs.size(), std::size (table.front().values));
    ASSERT_EQ (table.size(), std::size (expectedRows));
    for (size_t row = 0; row < table.size(); ++row)
    {
        EXPECT_STREQ (table[row].name, expectedRows[row].name);
        const auto values = valuesOf (table[row]), expected = expectedRows[row].values();
        // Exact equality is right here: neither side has passed through a parameter's range and
        // been snapped to its steps.
        for (size_t i = 0; i < presetIDs.size(); ++i)
            EXPECT_EQ (values[i], expected[i]) << table[row].name << ": " << presetIDs[i];
    }
}

TEST (FactoryPresets, RowZeroEqualsTheParameterDefaults)
{
    SorvaneProcessor processor;
    const auto rowZero = valuesOf (PresetManager::factory().front());
    for (size_t i = 0; i < presetIDs.size(); ++i)
    {
        // Read from the live parameters and not from the expected table, so this ties row 0 to the
        // defaults that a fresh processor and RESET really use. Changing a parameter's default
        // means changing row 0 as well.
        const auto* parameter = processor.parameters.getParameter (presetIDs[i]);
        EXPECT_FLOAT_EQ (parameter->convertFrom0to1 (parameter->getDefaultValue()), rowZero[i]) << presetIDs[i];
    }
}

TEST (FactoryPresets, LoadingEveryRowAppliesItsValues)
{
    SorvaneProcessor processor;
    for (int row = 0; row < (int) std::size (expectedRows); ++row)
    {
        // Neighbouring rows share values, the default saturation for one. Without the scramble, a
        // load that left such a value out would pass on what the row before had set.
        scramble (processor);
        processor.presetManager.loadFactory (row);
        expectRowApplied (processor, expectedRows[row]);
    }
}

TEST (FactoryPresets, NoPresetTouchesBypass)
{
    SorvaneProcessor processor;
    // Both states are needed: a preset that forced bypass to one of them would go unnoticed while
    // bypass already had that value.
    for (const auto bypassed : { true, false })
    {
        setRealValue (processor, "bypass", bypassed ? 1.0f : 0.0f);
        for (int row = 0; row < (int) std::size (expectedRows); ++row)
        {
            processor.presetManager.loadFactory (row);
            EXPECT_EQ (rawValue (processor, "bypass"), bypassed ? 1.0f : 0.0f) << expectedRows[row].name;
            // The same row again by the host's route, which must leave bypass alone too.
            processor.setCurrentProgram (row);
            EXPECT_EQ (rawValue (processor, "bypass"), bypassed ? 1.0f : 0.0f) << expectedRows[row].name;
        }
    }
}

TEST (FactoryPresets, IndexOutsideTheTableLoadsNothing)
{
    SorvaneProcessor processor;
    // A known row is loaded and then scrambled, so the settings match no row and a load of any
    // kind would change them.
    processor.presetManager.loadFactory (5);
    scramble (processor);
    const auto before = settingsOf (processor);

    // The rows run from 0 to 23, so 24 is the first index past the end. loadFactory ignores such
    // an index, whereas setCurrentProgram moves it to the nearest row.
    for (const auto index : { -1, 24, 1000 })
    {
        processor.presetManager.loadFactory (index);
        EXPECT_TRUE (settingsOf (processor) == before) << index;
    }
}

TEST (HostPrograms, ProgramsAreTheFactoryRowsByName)
{
    SorvaneProcessor processor;
    // Asserted because the loop uses the program count to index the expected names.
    ASSERT_EQ (processor.getNumPrograms(), (int) Expected::programNames.size());
    for (int i = 0; i < processor.getNumPrograms(); ++i)
        EXPECT_EQ (processor.getProgramName (i), Expected::programNames[(size_t) i]);

    // Names clamp as well: 24 and 1000 give the last row, 23, and -1 gives row 0.
    EXPECT_EQ (processor.getProgramName (24), "Kick SC M/S");
    EXPECT_EQ (processor.getProgramName (1000), "Kick SC M/S");
    EXPECT_EQ (processor.getProgramName (-1), "Init (Dotted 1/8)");

    // The factory names are fixed, so a host's attempt to rename a program has no effect.
    processor.changeProgramName (3, "Renamed");
    EXPECT_EQ (processor.getProgramName (3), "Lead Wide Ping");
}

TEST (HostPrograms, SettingAProgramClampsTheIndexAndLoadsThatRow)
{
    struct Case
    {
        int requested, row;
    };
    // 99 comes down to 23 and -5 goes up to 0, while 9 and the two ends, 23 and 0, pass unchanged.
    const Case cases[] = { { 99, 23 }, { -5, 0 }, { 9, 9 }, { 23, 23 }, { 0, 0 } };

    for (const auto& c : cases)
    {
        SorvaneProcessor processor;
        // Starts on row 12, which none of the cases should end on, so an ignored request cannot
        // look like a correct one.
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

    // The program index follows from the name: "Pad Wide" is row 9.
    processor.presetManager.setCurrentName ("Pad Wide", false);
    EXPECT_EQ (processor.getCurrentProgram(), 9);

    processor.presetManager.setCurrentName ("My Tape Echo", true);
    // A user preset has no row of its own, yet the host still needs a valid index, so the last
    // factory row stays the program. The manager's name and flag do move on, as the next two
    // checks show.
    EXPECT_EQ (processor.getCurrentProgram(), 9);
    EXPECT_EQ (processor.presetManager.getCurrentName(), "My Tape Echo");
    EXPECT_TRUE (processor.presetManager.isCurrentUserPreset());

    // Not flagged as a user preset but no factory name either, so the name has to be looked up in
    // the table and the flag alone is not enough.
    processor.presetManager.setCurrentName ("Custom", false);
    EXPECT_EQ (processor.getCurrentProgram(), 9);

    // A factory name takes the index along again, here to row 17.
    processor.presetManager.setCurrentName ("Slapback", false);
    EXPECT_EQ (processor.getCurrentProgram(), 17);
}

TEST (HostPrograms, ARestoredStateBringsBackItsProgram)
{
    // Hosts read the program after a restore; it must be the state's.
    SorvaneProcessor processor;
    processor.setCurrentProgram (19);
    juce::MemoryBlock saved;
    processor.getStateInformation (saved);

    // Leaves row 19, so the index read at the end has to come out of the saved data.
    processor.setCurrentProgram (2);
    processor.setStateInformation (saved.getData(), (int) saved.getSize());
    EXPECT_EQ (processor.getCurrentProgram(), 19);
}

TEST (HostPrograms, PresetChangeCallbackReportsTheStoredName)
{
    SorvaneProcessor processor;
    juce::StringArray names;
    // Marks user presets in the text, so one list of strings records the name, the flag and the
    // order of the calls.
    processor.presetManager.onPresetChanged = [&names] (const juce::String& name, bool isUser)
    { names.add (name + (isUser ? " (user)" : "")); };

    processor.presetManager.loadFactory (2);
    processor.presetManager.setCurrentName ("Mine", true);

    // Comparing the whole list shows that a load and a plain change of name each report once, in
    // the order they were made.
    EXPECT_EQ (names, juce::StringArray ({ "Lead Triplet", "Mine (user)" }));
}
