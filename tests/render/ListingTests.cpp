/*
 * Runs the renderer as a child process and compares what it prints with the parameters, presets
 * and version the build expects; one group has it write test signals and measures those instead.
 * Tests that need user presets create them in the fixture's own config folder before the renderer
 * starts. The exit code is asserted before anything else, so a failed run reports its stderr.
 * Parameter rows are recognised by their shape, preset lists by their heading lines.
 */
#include "ExpectedParameters.h"
#include "RenderFixture.h"

#include <regex>

namespace
{
using ListingTest = RenderFixture;

// Columns are set apart by two spaces or more.
juce::StringArray columnsOf (const juce::String& line)
{
    static const std::regex columnGap ("  +");
    const auto text = line.toStdString();
    juce::StringArray columns;
    // Submatch -1 yields the text between the gaps, so single spaces stay inside a column: "timeMs
    // Time  1.0 .. 2000.0 ms  default 375.0 ms" gives four columns.
    for (std::sregex_token_iterator column (text.begin(), text.end(), columnGap, -1), end; column != end; ++column)
        columns.add (column->str());
    return columns;
}

TEST_F (ListingTest, ShowsIdentityBusesParametersAndPresets)
{
    userPresetFolder().getChildFile ("My Echo.ksdly").create();

    const auto run = render ({ "--list" });
    ASSERT_EQ (run.exitCode, 0) << run.standardError;
    auto lines = juce::StringArray::fromLines (run.standardOutput);
    // Blank lines go first so that the fixed offsets below count printed lines only. The trim then
    // removes indentation, which columnsOf would turn into an empty first column.
    lines.removeEmptyStrings();
    lines.trim();

    // An index past the end of a StringArray gives an empty string, so output that is too short
    // fails the comparison instead of crashing.
    EXPECT_EQ (lines[0].upToFirstOccurrenceOf (" (", false, false), juce::String (SORVANE_PRODUCT_NAME) + " " + SORVANE_VERSION + " by " + SORVANE_COMPANY_NAME);
    EXPECT_EQ (lines[1], "Buses: in Input (stereo), in Sidechain (stereo, off until fed), out Output (stereo)");

    std::vector<juce::StringArray> parameterRows;
    for (const auto& line : lines)
        if (const auto columns = columnsOf (line); columns.size() == 4 && columns[3].startsWith ("default "))
            parameterRows.push_back (columns);

    juce::StringArray ids;
    for (const auto* id : Expected::ids())
        ids.add (id);
    // The loop indexes the rows by position in ids, so the counts must agree first. Order is
    // checked too, not just presence.
    ASSERT_EQ ((int) parameterRows.size(), ids.size());
    for (int i = 0; i < ids.size(); ++i)
        EXPECT_EQ (parameterRows[(size_t) i][0], ids[i]);

    const juce::StringArray expectedRows[] = {
        { "bypass", "Bypass", "Off | On", "default Off" },
        { "division", "Division", "1/2 | 1/4 | 1/4D | 1/8 | 1/8D | 1/8T | 1/16 | 1/16D", "default 1/8D" },
        { "timeMs", "Time", "1.0 .. 2000.0 ms", "default 375.0 ms" },
        { "mode", "Mode", "Stereo | Ping-Pong | Cross | Mid/Side", "default Ping-Pong" },
        { "saturation", "Saturation", "0.000 .. 1.000", "default 0.250" },
        { "outputDb", "Output", "-24.0 .. 12.0 dB", "default 0.0 dB" },
        { "duckSens", "Duck Sens", "-12.0 .. 24.0 dB", "default 0.0 dB" },
        { "timeChange", "Time Change", "Glide | Fade", "default Glide" },
    };
    // Rows follow the order of ids, so the position of an id is also its row. Each id listed above
    // must be in Expected::ids(), since indexOf gives -1 for an unknown one.
    for (const auto& expected : expectedRows)
        EXPECT_EQ (parameterRows[(size_t) ids.indexOf (expected[0])].joinIntoString (" / "), expected.joinIntoString (" / "));

    // Preset n stands at factory + 1 + n: number 20 at + 21, and the last one, 23, at + 24,
    // directly before the user heading.
    const auto factory = lines.indexOf ("Factory presets (--preset NAME):");
    ASSERT_GE (factory, 0);
    EXPECT_EQ (lines[factory + 1], "0  Init (Dotted 1/8)");
    EXPECT_EQ (lines[factory + 21], "20  Kick SC Lead");
    EXPECT_EQ (lines[factory + 24], "23  Kick SC M/S");
    EXPECT_EQ (lines[factory + 25], "User presets in " + userPresetFolder().getFullPathName() + ":");
    EXPECT_EQ (lines[factory + 26], "0  My Echo");
    // The single user preset at factory + 26 is the last line, so this size also proves that
    // nothing follows it.
    EXPECT_EQ (lines.size(), factory + 27);
}

TEST_F (ListingTest, VersionIsTheBuildsOnOneLine)
{
    const auto run = render ({ "--version" });
    ASSERT_EQ (run.exitCode, 0) << run.standardError;
    EXPECT_EQ (run.standardOutput, juce::String ("sorvane-render ") + SORVANE_VERSION + "\n");
}

struct SignalCase
{
    const char* kind;
    // Kept as text because it goes unchanged into both the command line and the test name.
    const char* bpm;
    int channels;
    double seconds; // two bars of 4/4
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to describe the
// parameter in its messages.
void PrintTo (const SignalCase& c, std::ostream* out) { *out << c.kind << " at " << c.bpm; }

class TestSignalTest : public RenderFixture,
                       public ::testing::WithParamInterface<SignalCase>
{
};

TEST_P (TestSignalTest, IsTwoBarsAtTheTempoPeakingAtMinusSixDb)
{
    const auto& c = GetParam();
    const auto run = render ({ "--make-test-signal", c.kind, file ("signal.wav").getFullPathName(), "--bpm", c.bpm });
    ASSERT_EQ (run.exitCode, 0) << run.standardError;

    const auto signal = TestAudio::read (file ("signal.wav"));
    EXPECT_EQ (signal.getNumChannels(), c.channels);
    EXPECT_NEAR (signal.getNumSamples() / TestAudio::sampleRate, c.seconds, 0.001);
    // Without a channel argument getMagnitude takes the highest peak of all channels; 0.5 is -6.02
    // dB.
    EXPECT_NEAR (signal.getMagnitude (0, signal.getNumSamples()), 0.5f, 0.001f);
}

// Two bars are eight beats, which last 480 / bpm seconds: 4.0 at 120, 3.75 at 128 and 5.333 at 90.
const SignalCase signalCases[] = {
    { "pluck", "120", 2, 4.0 },
    { "pluck", "128", 2, 3.75 },
    { "kick", "90", 1, 5.333333 },
};

// Names such as pluck120 need both parts, since kind alone would give two tests the same name.
INSTANTIATE_TEST_SUITE_P (Renderer, TestSignalTest, ::testing::ValuesIn (signalCases), [] (const auto& row)
                          { return std::string (row.param.kind) + row.param.bpm; });
// The renderer lists the user presets in the plug-in's one order, whatever
// locale the shell runs in.
class UserPresetOrderTest : public RenderFixture,
                            public ::testing::WithParamInterface<const char*>
{
};

TEST_P (UserPresetOrderTest, IsNaturalAndBlindToCaseAndAccents)
{
    // Bass 2 comes before Bass 10 by number, Ç and É sort as C and E, and Bass before bass settles
    // a tie between names that differ only in case.
    const char* const expected[] = { "9", "Bass", "bass", "Bass 2", "Bass 10", "Ça va", "Écho", "Zed" };
    // Created out of order, so that a folder listed in creation order does not pass by chance.
    // Bass and bass must be two files, which takes a case-sensitive file system.
    for (const auto* name : { "Zed", "Écho", "Bass 10", "bass", "9", "Ça va", "Bass 2", "Bass" })
        userPresetFolder().getChildFile (juce::String::fromUTF8 (name) + ".ksdly").create();

    runner->setEnvironmentVariable ("LC_ALL", GetParam());
    const auto run = render ({ "--list" });
    ASSERT_EQ (run.exitCode, 0) << run.standardError;

    auto lines = juce::StringArray::fromLines (run.standardOutput);
    lines.trim();
    const auto heading = lines.indexOf ("User presets in " + userPresetFolder().getFullPathName() + ":");
    ASSERT_GE (heading, 0) << run.standardOutput;
    for (int i = 0; i < (int) std::size (expected); ++i)
        EXPECT_EQ (lines[heading + 1 + i], juce::String (i) + "  " + juce::String::fromUTF8 (expected[i]));
}

// GoogleTest allows only letters, digits and underscores in these names, so "C.UTF-8" cannot serve
// as one.
INSTANTIATE_TEST_SUITE_P (Renderer, UserPresetOrderTest, ::testing::Values ("C", "C.UTF-8"), [] (const auto& row)
                          { return std::string (row.param) == "C" ? "PlainC" : "CUtf8"; });
} // namespace
