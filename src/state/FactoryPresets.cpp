/*
 * Keeps the built-in presets as a table fixed at compile time and hands out copies of it as a
 * vector. Each row pairs a name with values that carry their parameter's ID, bypass being left
 * out. Two static assertions walk the table during the build: the first checks the order of the
 * IDs, and the second relies on that order to compare the initial row with the parameter defaults
 * by position. A changed order or a default that has drifted from the initial row therefore shows
 * up as a failed build, not as a wrong sound.
 */
#include "state/FactoryPresets.h"

// Inside Param, so that the rows name the parameters plainly.
namespace Param
{
namespace
{
    // clang-format off
constexpr FactoryPreset kFactoryRows[] = {
    { "Init (Dotted 1/8)",    { { sync, true },  { division, Division::dottedEighth },    { timeMs, 375.0f },  { mode, StereoMode::pingPong }, { feedback, 35.0f }, { tone, 6000.0f },  { lowCut, 120.0f },
                                { modDepth, 2.5f }, { modRate, 0.13f }, { saturation, 0.25f }, { ducking, 0.0f },  { mix, 21.0f }, { outputDb, 0.0f }, { duckSource, DuckSource::internal },          { duckAttack, 5.0f }, { duckRelease, 120.0f }, { duckSens, 0.0f }, { timeChange, TimeChange::glide }, { freeze, false } } },
    { "Trance Lead Dotted",   { { sync, true },  { division, Division::dottedEighth },    { timeMs, 375.0f },  { mode, StereoMode::pingPong }, { feedback, 42.0f }, { tone, 5500.0f },  { lowCut, 150.0f },
                                { modDepth, 3.0f }, { modRate, 0.11f }, { saturation, 0.3f },  { ducking, 0.0f },  { mix, 19.0f }, { outputDb, 0.0f }, { duckSource, DuckSource::internal },          { duckAttack, 5.0f }, { duckRelease, 120.0f }, { duckSens, 0.0f }, { timeChange, TimeChange::glide }, { freeze, false } } },
    { "Lead Triplet",         { { sync, true },  { division, Division::eighthTriplet },   { timeMs, 375.0f },  { mode, StereoMode::pingPong }, { feedback, 38.0f }, { tone, 6500.0f },  { lowCut, 180.0f },
                                { modDepth, 2.0f }, { modRate, 0.13f }, { saturation, 0.2f },  { ducking, 0.0f },  { mix, 18.0f }, { outputDb, 0.0f }, { duckSource, DuckSource::internal },          { duckAttack, 5.0f }, { duckRelease, 120.0f }, { duckSens, 0.0f }, { timeChange, TimeChange::glide }, { freeze, false } } },
    { "Lead Wide Ping",       { { sync, true },  { division, Division::dottedEighth },    { timeMs, 375.0f },  { mode, StereoMode::pingPong }, { feedback, 45.0f }, { tone, 7000.0f },  { lowCut, 100.0f },
                                { modDepth, 4.0f }, { modRate, 0.09f }, { saturation, 0.35f }, { ducking, 0.0f },  { mix, 24.0f }, { outputDb, 0.0f }, { duckSource, DuckSource::internal },          { duckAttack, 5.0f }, { duckRelease, 120.0f }, { duckSens, 0.0f }, { timeChange, TimeChange::glide }, { freeze, false } } },
    { "Lead Cross Wide",      { { sync, true },  { division, Division::dottedEighth },    { timeMs, 375.0f },  { mode, StereoMode::cross },    { feedback, 40.0f }, { tone, 6500.0f },  { lowCut, 130.0f },
                                { modDepth, 3.5f }, { modRate, 0.1f },  { saturation, 0.28f }, { ducking, 0.0f },  { mix, 22.0f }, { outputDb, 0.0f }, { duckSource, DuckSource::internal },          { duckAttack, 5.0f }, { duckRelease, 120.0f }, { duckSens, 0.0f }, { timeChange, TimeChange::glide }, { freeze, false } } },
    { "Lead M/S Ethereal",    { { sync, true },  { division, Division::quarter },         { timeMs, 750.0f },  { mode, StereoMode::midSide },  { feedback, 50.0f }, { tone, 5000.0f },  { lowCut, 100.0f },
                                { modDepth, 4.5f }, { modRate, 0.08f }, { saturation, 0.32f }, { ducking, 0.0f },  { mix, 26.0f }, { outputDb, 0.0f }, { duckSource, DuckSource::internal },          { duckAttack, 5.0f }, { duckRelease, 120.0f }, { duckSens, 0.0f }, { timeChange, TimeChange::glide }, { freeze, false } } },
    { "Pluck Dotted 1/16",    { { sync, true },  { division, Division::dottedSixteenth }, { timeMs, 375.0f },  { mode, StereoMode::pingPong }, { feedback, 30.0f }, { tone, 8000.0f },  { lowCut, 200.0f },
                                { modDepth, 1.5f }, { modRate, 0.17f }, { saturation, 0.15f }, { ducking, 0.0f },  { mix, 14.0f }, { outputDb, 0.0f }, { duckSource, DuckSource::internal },          { duckAttack, 5.0f }, { duckRelease, 120.0f }, { duckSens, 0.0f }, { timeChange, TimeChange::glide }, { freeze, false } } },
    { "Pluck Tight",          { { sync, true },  { division, Division::sixteenth },       { timeMs, 187.5f },  { mode, StereoMode::pingPong }, { feedback, 25.0f }, { tone, 9000.0f },  { lowCut, 250.0f },
                                { modDepth, 1.0f }, { modRate, 0.2f },  { saturation, 0.1f },  { ducking, 0.0f },  { mix, 13.0f }, { outputDb, 0.0f }, { duckSource, DuckSource::internal },          { duckAttack, 5.0f }, { duckRelease, 120.0f }, { duckSens, 0.0f }, { timeChange, TimeChange::glide }, { freeze, false } } },
    { "Pluck Cross Rhythmic", { { sync, true },  { division, Division::dottedSixteenth }, { timeMs, 187.5f },  { mode, StereoMode::cross },    { feedback, 28.0f }, { tone, 7500.0f },  { lowCut, 180.0f },
                                { modDepth, 2.0f }, { modRate, 0.15f }, { saturation, 0.18f }, { ducking, 0.0f },  { mix, 15.0f }, { outputDb, 0.0f }, { duckSource, DuckSource::internal },          { duckAttack, 5.0f }, { duckRelease, 120.0f }, { duckSens, 0.0f }, { timeChange, TimeChange::glide }, { freeze, false } } },
    { "Pad Wide",             { { sync, true },  { division, Division::quarter },         { timeMs, 750.0f },  { mode, StereoMode::stereo },   { feedback, 55.0f }, { tone, 4000.0f },  { lowCut, 80.0f },
                                { modDepth, 5.0f }, { modRate, 0.07f }, { saturation, 0.2f },  { ducking, 0.0f },  { mix, 27.0f }, { outputDb, 0.0f }, { duckSource, DuckSource::internal },          { duckAttack, 5.0f }, { duckRelease, 120.0f }, { duckSens, 0.0f }, { timeChange, TimeChange::glide }, { freeze, false } } },
    { "Pad Long Stereo",      { { sync, true },  { division, Division::quarter },         { timeMs, 750.0f },  { mode, StereoMode::stereo },   { feedback, 65.0f }, { tone, 3500.0f },  { lowCut, 60.0f },
                                { modDepth, 6.0f }, { modRate, 0.05f }, { saturation, 0.25f }, { ducking, 0.0f },  { mix, 31.0f }, { outputDb, 0.0f }, { duckSource, DuckSource::internal },          { duckAttack, 5.0f }, { duckRelease, 120.0f }, { duckSens, 0.0f }, { timeChange, TimeChange::glide }, { freeze, false } } },
    { "Pad Cross Ambient",    { { sync, true },  { division, Division::dottedQuarter },   { timeMs, 750.0f },  { mode, StereoMode::cross },    { feedback, 58.0f }, { tone, 4500.0f },  { lowCut, 90.0f },
                                { modDepth, 5.5f }, { modRate, 0.06f }, { saturation, 0.22f }, { ducking, 0.0f },  { mix, 29.0f }, { outputDb, 0.0f }, { duckSource, DuckSource::internal },          { duckAttack, 5.0f }, { duckRelease, 120.0f }, { duckSens, 0.0f }, { timeChange, TimeChange::glide }, { freeze, false } } },
    { "Pad M/S Wide",         { { sync, true },  { division, Division::quarter },         { timeMs, 1000.0f }, { mode, StereoMode::midSide },  { feedback, 62.0f }, { tone, 3800.0f },  { lowCut, 70.0f },
                                { modDepth, 6.5f }, { modRate, 0.04f }, { saturation, 0.28f }, { ducking, 0.0f },  { mix, 33.0f }, { outputDb, 0.0f }, { duckSource, DuckSource::internal },          { duckAttack, 5.0f }, { duckRelease, 120.0f }, { duckSens, 0.0f }, { timeChange, TimeChange::glide }, { freeze, false } } },
    { "Throw Last Note",      { { sync, false }, { division, Division::dottedEighth },    { timeMs, 375.0f },  { mode, StereoMode::pingPong }, { feedback, 70.0f }, { tone, 6000.0f },  { lowCut, 120.0f },
                                { modDepth, 3.0f }, { modRate, 0.13f }, { saturation, 0.3f },  { ducking, 0.0f },  { mix, 41.0f }, { outputDb, 0.0f }, { duckSource, DuckSource::internal },          { duckAttack, 5.0f }, { duckRelease, 120.0f }, { duckSens, 0.0f }, { timeChange, TimeChange::glide }, { freeze, false } } },
    { "Throw Ducking",        { { sync, false }, { division, Division::dottedEighth },    { timeMs, 375.0f },  { mode, StereoMode::pingPong }, { feedback, 60.0f }, { tone, 5500.0f },  { lowCut, 150.0f },
                                { modDepth, 3.0f }, { modRate, 0.13f }, { saturation, 0.3f },  { ducking, 0.7f },  { mix, 33.0f }, { outputDb, 0.0f }, { duckSource, DuckSource::internal },          { duckAttack, 5.0f }, { duckRelease, 120.0f }, { duckSens, 0.0f }, { timeChange, TimeChange::glide }, { freeze, false } } },
    { "Throw Cross Build",    { { sync, false }, { division, Division::dottedEighth },    { timeMs, 375.0f },  { mode, StereoMode::cross },    { feedback, 65.0f }, { tone, 5800.0f },  { lowCut, 140.0f },
                                { modDepth, 3.5f }, { modRate, 0.12f }, { saturation, 0.35f }, { ducking, 0.0f },  { mix, 38.0f }, { outputDb, 0.0f }, { duckSource, DuckSource::internal },          { duckAttack, 5.0f }, { duckRelease, 120.0f }, { duckSens, 0.0f }, { timeChange, TimeChange::glide }, { freeze, false } } },
    { "Dub Wide",             { { sync, true },  { division, Division::dottedQuarter },   { timeMs, 375.0f },  { mode, StereoMode::pingPong }, { feedback, 75.0f }, { tone, 3000.0f },  { lowCut, 200.0f },
                                { modDepth, 6.0f }, { modRate, 0.07f }, { saturation, 0.5f },  { ducking, 0.0f },  { mix, 50.0f }, { outputDb, 0.0f }, { duckSource, DuckSource::internal },          { duckAttack, 5.0f }, { duckRelease, 120.0f }, { duckSens, 0.0f }, { timeChange, TimeChange::glide }, { freeze, false } } },
    { "Slapback",             { { sync, false }, { division, Division::sixteenth },       { timeMs, 120.0f },  { mode, StereoMode::stereo },   { feedback, 20.0f }, { tone, 12000.0f }, { lowCut, 300.0f },
                                { modDepth, 0.5f }, { modRate, 0.3f },  { saturation, 0.0f },  { ducking, 0.0f },  { mix, 11.0f }, { outputDb, 0.0f }, { duckSource, DuckSource::internal },          { duckAttack, 5.0f }, { duckRelease, 120.0f }, { duckSens, 0.0f }, { timeChange, TimeChange::glide }, { freeze, false } } },
    { "Cross Stereo Width",   { { sync, true },  { division, Division::dottedEighth },    { timeMs, 375.0f },  { mode, StereoMode::cross },    { feedback, 38.0f }, { tone, 6800.0f },  { lowCut, 110.0f },
                                { modDepth, 3.0f }, { modRate, 0.11f }, { saturation, 0.25f }, { ducking, 0.0f },  { mix, 23.0f }, { outputDb, 0.0f }, { duckSource, DuckSource::internal },          { duckAttack, 5.0f }, { duckRelease, 120.0f }, { duckSens, 0.0f }, { timeChange, TimeChange::glide }, { freeze, false } } },
    { "M/S Side Only",        { { sync, true },  { division, Division::dottedEighth },    { timeMs, 375.0f },  { mode, StereoMode::midSide },  { feedback, 42.0f }, { tone, 7200.0f },  { lowCut, 160.0f },
                                { modDepth, 4.0f }, { modRate, 0.09f }, { saturation, 0.3f },  { ducking, 0.0f },  { mix, 25.0f }, { outputDb, 0.0f }, { duckSource, DuckSource::internal },          { duckAttack, 5.0f }, { duckRelease, 120.0f }, { duckSens, 0.0f }, { timeChange, TimeChange::glide }, { freeze, false } } },
    { "Kick SC Lead",         { { sync, true },  { division, Division::dottedEighth },    { timeMs, 375.0f },  { mode, StereoMode::pingPong }, { feedback, 40.0f }, { tone, 6000.0f },  { lowCut, 150.0f },
                                { modDepth, 2.5f }, { modRate, 0.13f }, { saturation, 0.25f }, { ducking, 0.85f }, { mix, 24.0f }, { outputDb, 0.0f }, { duckSource, DuckSource::externalSidechain }, { duckAttack, 3.0f }, { duckRelease, 180.0f }, { duckSens, 0.0f }, { timeChange, TimeChange::glide }, { freeze, false } } },
    { "Kick SC Pad",          { { sync, true },  { division, Division::quarter },         { timeMs, 750.0f },  { mode, StereoMode::stereo },   { feedback, 60.0f }, { tone, 3800.0f },  { lowCut, 80.0f },
                                { modDepth, 5.0f }, { modRate, 0.06f }, { saturation, 0.25f }, { ducking, 0.75f }, { mix, 30.0f }, { outputDb, 0.0f }, { duckSource, DuckSource::externalSidechain }, { duckAttack, 4.0f }, { duckRelease, 260.0f }, { duckSens, 0.0f }, { timeChange, TimeChange::glide }, { freeze, false } } },
    { "Kick SC Cross",        { { sync, true },  { division, Division::dottedEighth },    { timeMs, 375.0f },  { mode, StereoMode::cross },    { feedback, 43.0f }, { tone, 6200.0f },  { lowCut, 140.0f },
                                { modDepth, 3.0f }, { modRate, 0.12f }, { saturation, 0.27f }, { ducking, 0.8f },  { mix, 26.0f }, { outputDb, 0.0f }, { duckSource, DuckSource::externalSidechain }, { duckAttack, 3.5f }, { duckRelease, 200.0f }, { duckSens, 0.0f }, { timeChange, TimeChange::glide }, { freeze, false } } },
    { "Kick SC M/S",          { { sync, true },  { division, Division::quarter },         { timeMs, 750.0f },  { mode, StereoMode::midSide },  { feedback, 55.0f }, { tone, 4200.0f },  { lowCut, 90.0f },
                                { modDepth, 5.0f }, { modRate, 0.07f }, { saturation, 0.24f }, { ducking, 0.78f }, { mix, 31.0f }, { outputDb, 0.0f }, { duckSource, DuckSource::externalSidechain }, { duckAttack, 4.0f }, { duckRelease, 240.0f }, { duckSens, 0.0f }, { timeChange, TimeChange::glide }, { freeze, false } } },
};
    // clang-format on

    // A row names each value it sets; a value missing fails to compile, one out of
    // order fails here.
    constexpr bool rowsFollowHostOrder()
    {
        // Compares each row's IDs with presetParameterIds index by index, so a value must be both
        // the right one and in the right place. With feedback at index 4 and tone at index 5, a
        // row that swaps the two fails at index 4, although it still names every parameter. The
        // first mismatch ends the check, and the assertion below does not tell which row it was
        // in.
        for (const auto& row : kFactoryRows)
            for (size_t i = 0; i < presetParameterIds.size(); ++i)
                if (! sameId (row.values[i].parameterID, presetParameterIds[i]))
                    return false;
        // Reached only when each row has matched at each index.
        return true;
    }

    // Code that reads a row by position can count on this order, as initialRowHoldsTheDefaults
    // does below. Whoever reorders presetParameterIds has to reorder the values in all rows as
    // well before the build passes again.
    static_assert (rowsFollowHostOrder(), "every factory row sets every parameter but bypass, in host order");

    // Gives a parameter's default as the float a preset row would hold for it, so that the two can
    // be compared directly. A Number whose default is 6000.0f gives 6000.0f; a default of another
    // type, such as a choice like Division::dottedEighth, first goes through stored.
    template <typename Parameter>
    constexpr float storedDefault (const Parameter& parameter)
    {
        // The test is for exactly Number: a type derived from it would take the other branch.
        // Because the choice is made with if constexpr, the branch not taken is never instantiated
        // for that type, so stored needs no form that accepts a Number's default.
        if constexpr (std::is_same_v<Parameter, Number>)
            return parameter.defaultValue;
        else
            return stored (parameter.defaultValue);
    }

    // A new instance loads the initial row, so the host sees the parameter
    // defaults and the preset agree.
    constexpr bool initialRowHoldsTheDefaults()
    {
        // The function is evaluated during the build, where reading past the end of an array is an
        // error. An initialPresetIndex beyond the last row therefore stops the compiler here
        // instead of reading stray memory.
        const auto& row = kFactoryRows[initialPresetIndex];
        // Starts true and can only fall to false. The lambda below returns nothing and so cannot
        // end the walk early; the result has to be gathered here.
        bool same = true;
        // Position in the row, counted apart from the parameters visited. The row has no entry for
        // bypass, so an index that counted every parameter would be one too high for those after
        // it.
        size_t next = 0;
        // The parameter types differ, so the lambda is generic and is instantiated for each of
        // them. It captures by reference because same and next must keep their values from one
        // call to the next.
        const auto compare = [&] (const auto& parameter)
        {
            // Bypass is skipped without advancing next, so the parameter after it still meets its
            // own value. The pairing is by position alone, and the ID in the row is not looked at:
            // it holds only while forEach visits the parameters in the order of the rows. After a
            // mismatch the && no longer evaluates its right side, so next stops as well, which
            // does not matter since same stays false. The floats are compared exactly; a row's
            // 0.13f matches a default of 0.13f, but not one that is merely close.
            if (! sameId (parameter.id, bypass.id))
                same = same && row.values[next++].value == storedDefault (parameter);
        };
        // Runs the comparison over the parameters at compile time, which requires that forEach,
        // compare and storedDefault can all be evaluated in a constant expression. A call in any
        // of them that cannot be would break the assertion below.
        forEach (compare);
        return same;
    }

    // A default and its value in the initial row have to be changed together. The row has mix at
    // 21.0f, for instance; raising only the row to 25.0f, or only the parameter's default, makes
    // the comparison false and stops the build. The other rows are not held to the defaults and
    // can be tuned freely.
    static_assert (initialRowHoldsTheDefaults(), "the initial preset equals the parameter defaults");
} // namespace
} // namespace Param

// Each call builds a new vector that belongs to the caller, so changing it leaves the table and
// earlier copies as they were. The rows keep their order, so an index into the table,
// initialPresetIndex among them, names the same preset in the vector. Moving a row thus changes
// the index by which it is found.
std::vector<FactoryPreset> makeFactoryPresets()
{
    // The braces hold the two ends of a range, not two presets: a pointer to a row does not
    // convert to a FactoryPreset, so the vector's iterator constructor is chosen. The ends come
    // from the array itself, so a row added to the table is included without a count to update.
    return { std::begin (Param::kFactoryRows), std::end (Param::kFactoryRows) };
}
