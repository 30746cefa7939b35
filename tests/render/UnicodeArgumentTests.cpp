/*
 * Runs the renderer with file names and preset names outside ASCII and checks that each one
 * reaches the disk and the preset lookup unaltered. A table drives the main test: set-up writes
 * the inputs and presets, placeholders in a row become real paths, and the rendered samples must
 * equal the input times the row's gain. Two further tests cover the preset listing and an argument
 * whose bytes are not UTF-8.
 */
#include "RenderFixture.h"

namespace
{
// Dry only, 6 dB down: proves the preset was found and applied.
const char* const quietDryPreset = R"(<?xml version="1.0" encoding="UTF-8"?>

<PARAMS>
  <PARAM id="mix" value="0.0"/>
  <PARAM id="outputDb" value="-6.0"/>
</PARAMS>
)";

// The gain for -6 dB is 10^(-6/20) = 0.50118723.
constexpr float unchanged = 1.0f, sixDbDown = 0.50118723f;

// Every name is UTF-8, as a shell passes it. {dir} is the fixture folder,
// {presets} the user preset folder; the preset files lie there beforehand.
struct UnicodeCase
{
    const char* name;
    const char* input;
    const char* output;
    // Passed in this order after the input, the output and --float, each with its placeholders
    // filled in.
    std::vector<const char*> options;
    float expectedGain;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes.
void PrintTo (const UnicodeCase& c, std::ostream* out) { *out << c.name; }

// Rows expecting an unchanged signal set mix=0 themselves. The preset rows set nothing, so their
// gain can only come from the preset's own mix and outputDb.
const UnicodeCase unicodeCases[] = {
    { "AccentedInput", "{dir}/Écho.wav", "{dir}/out.wav", { "--set", "mix=0" }, unchanged },
    { "AccentedOutput", "{dir}/in.wav", "{dir}/sortie-é.wav", { "--set", "mix=0" }, unchanged },
    { "OutputInAnAccentedFolder", "{dir}/in.wav", "{dir}/Mélodies à rendre/sortie.wav", { "--set", "mix=0" }, unchanged },
    { "AccentedSidechain", "{dir}/in.wav", "{dir}/out.wav", { "--sidechain", "{dir}/côté gauche.wav", "--set", "mix=0" }, unchanged },
    { "AccentedPresetFile", "{dir}/in.wav", "{dir}/out.wav", { "--preset-file", "{presets}/Très calme.ksdly" }, sixDbDown },
    { "UserPresetNamedInJapanese", "{dir}/in.wav", "{dir}/out.wav", { "--preset", "日本語ディレイ 3" }, sixDbDown },
    { "UserPresetNamedWithAccents", "{dir}/in.wav", "{dir}/out.wav", { "--preset", "Très calme" }, sixDbDown },
};

class UnicodeArgumentTest : public RenderFixture,
                            public ::testing::WithParamInterface<UnicodeCase>
{
protected:
    void SetUp() override
    {
        // This override replaces the base version, so the fixture's own set-up has to be called
        // here.
        RenderFixture::SetUp();
        const auto source = TestAudio::noise (2, 9600, 0.5f);
        TestAudio::write (file ("in.wav"), source);
        TestAudio::write (file (juce::String::fromUTF8 ("Écho.wav")), source);
        // Mono, 4800 frames and another seed: taken for the main input by mistake, it would fail
        // the length check against 9600.
        TestAudio::write (file (juce::String::fromUTF8 ("côté gauche.wav")), TestAudio::noise (1, 4800, 0.5f, 2));
        file (juce::String::fromUTF8 ("Mélodies à rendre")).createDirectory();
        for (const auto* preset : { "Très calme", "日本語ディレイ 3" })
        {
            const auto presetFile = userPresetFolder().getChildFile (juce::String::fromUTF8 (preset) + ".ksdly");
            // create() also makes missing parent folders, which replaceWithText() needs to be
            // there.
            presetFile.create();
            presetFile.replaceWithText (quietDryPreset);
        }
    }

    juce::String expand (const char* text) const
    {
        // fromUTF8 is needed because juce::String's plain char constructor expects ASCII. Text
        // without a placeholder, such as "mix=0", comes through as it is.
        return juce::String::fromUTF8 (text)
            .replace ("{dir}", folder.getFullPathName())
            .replace ("{presets}", userPresetFolder().getFullPathName());
    }
};

TEST_P (UnicodeArgumentTest, NamesReachTheFileSystemAndThePresetsAsTyped)
{
    const auto& c = GetParam();
    const auto output = juce::File (expand (c.output));
    // The comparison below allows 1e-6, while one 16-bit step is about 3e-5, hence the float
    // output.
    juce::StringArray arguments { expand (c.input), output.getFullPathName(), "--float" };
    for (const auto* option : c.options)
        arguments.add (expand (option));

    // Counted before the render so that the new file shows as a difference: 3 to 4 in the fixture
    // folder, 0 to 1 in the accented subfolder.
    const auto filesBefore = output.getParentDirectory().getNumberOfChildFiles (juce::File::findFiles);
    const auto rendered = renderAudio (arguments, output);

    // Exactly the file that was named, and no garbled sibling.
    EXPECT_TRUE (output.existsAsFile()) << output.getFullPathName();
    EXPECT_EQ (output.getParentDirectory().getNumberOfChildFiles (juce::File::findFiles), filesBefore + 1);

    const auto input = TestAudio::read (juce::File (expand (c.input)));
    ASSERT_EQ (rendered.getNumSamples(), input.getNumSamples());
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < input.getNumSamples(); ++i)
            ASSERT_NEAR (rendered.getSample (channel, i), c.expectedGain * input.getSample (channel, i), 1.0e-6f) << "channel " << channel << ", sample " << i;
}

// GoogleTest accepts only ASCII letters, digits and underscores in these names, and each must be
// unique.
INSTANTIATE_TEST_SUITE_P (Renderer, UnicodeArgumentTest, ::testing::ValuesIn (unicodeCases), [] (const auto& row)
                          { return std::string (row.param.name); });

using UnicodeNameTest = RenderFixture;

TEST_F (UnicodeNameTest, ListingPrintsUserPresetNamesAsUtf8)
{
    // The file stays empty, so the listed name can only come from the file name.
    userPresetFolder().getChildFile (juce::String::fromUTF8 ("日本語ディレイ 3.ksdly")).create();

    const auto run = render ({ "--list" });
    ASSERT_EQ (run.exitCode, 0) << run.standardError;
    EXPECT_TRUE (run.standardOutput.contains (juce::String::fromUTF8 ("0  日本語ディレイ 3"))) << run.standardOutput;
}

TEST_F (UnicodeNameTest, AnArgumentThatIsNotUtf8IsRefusedInOneLine)
{
    TestAudio::write (file ("in.wav"), TestAudio::noise (2, 4800, 0.5f));
    // 0xE9 opens a three-byte sequence in UTF-8, and the "." after it cannot continue one, so the
    // name is invalid. It is kept as a std::string to hold the raw byte.
    const auto latin1Name = (folder.getFullPathName() + "/sortie-").toStdString() + "\xE9.wav";

    const auto run = runner->runBytes ({ file ("in.wav").getFullPathName().toStdString(), latin1Name });

    EXPECT_EQ (run.exitCode, 2) << run.standardError;
    EXPECT_EQ (run.standardError, "sorvane-render: argument 2 is not UTF-8 text\n");
    // Only in.wav remains, so the refusal left no output behind.
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 1);
}
} // namespace
