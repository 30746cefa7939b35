/*
 * Runs the renderer with one faulty command line per test and checks that it refuses it cleanly:
 * an exit code, one line on standard error, nothing on standard output and no change on disk. The
 * cases sit in a table whose texts carry {dir}, because the fixture folder is known only once a
 * test runs. SetUp fills that folder with the good and broken files the rows name, and the single
 * test body expands the texts, takes a snapshot, renders and compares.
 */
#include "ExpectedParameters.h"
#include "RenderFixture.h"

#include <map>
#include <unistd.h>

namespace
{
struct BadInput
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters and digits.
    const char* name;
    std::vector<const char*> arguments; // {dir} is the fixture folder
    // Only has to occur somewhere in the error line, so a row may give just the telling part;
    // {dir} is expanded here too.
    juce::String message;
    // In the rows below, 2 goes with a malformed command line (unknown option, missing or unusable
    // option value) and 1 with a file, preset or parameter setting that is refused.
    int exitCode;
    bool needsUnprivilegedUser = false; // root reads and writes whatever the permissions say
};

// The renderer names every ID, in host order.
juce::String allIds()
{
    // Called while badInputs is initialised, before main, so whatever it reads has to be ready by
    // then.
    juce::StringArray ids;
    for (const auto* id : Expected::ids())
        ids.add (id);
    return ids.joinIntoString (", ");
}

// A row that wants something missing uses a name SetUp does not create, such as nosc.wav; any
// other file has to be added there. Most rows name out.wav, which exists already, so they also
// show that a refused run leaves an earlier output alone. Control characters go in raw and are
// expected back as escapes: the real line break in --pre\nset must come out as a backslash and an
// n, or the message would spread over two lines.
const BadInput badInputs[] = {
    { "MissingInput", { "{dir}/missing.wav", "{dir}/out.wav" }, "input file {dir}/missing.wav does not exist", 1 },
    { "InputIsAFolder", { "{dir}/readonly", "{dir}/out.wav" }, "is a folder, not an audio file", 1 },
    { "UnreadableInput", { "{dir}/locked.wav", "{dir}/out.wav" }, "cannot be read (permission denied)", 1, true },
    { "InputInUnknownFormat", { "{dir}/text.wav", "{dir}/out.wav" }, "is not a WAV, AIFF, FLAC or Ogg Vorbis file", 1 },
    { "InputWithThreeChannels", { "{dir}/three.wav", "{dir}/out.wav" }, "has 3 channels; only mono and stereo are supported", 1 },
    { "OutputIsTheInput", { "{dir}/in.wav", "{dir}/in.wav" }, "is the input file", 1 },
    { "OutputIsTheInputSpeltOtherwise", { "{dir}/in.wav", "{dir}/readonly/../in.wav" }, "is the input file", 1 },
    { "OutputIsALinkToTheInput", { "{dir}/in.wav", "{dir}/link.wav" }, "is the input file", 1 },
    { "OutputIsTheSidechain", { "{dir}/in.wav", "{dir}/sc.wav", "--sidechain", "{dir}/sc.wav" }, "is the sidechain file", 1 },
    { "OutputFolderMissing", { "{dir}/in.wav", "{dir}/nowhere/out.wav" }, "output folder {dir}/nowhere does not exist", 1 },
    { "OutputFolderReadOnly", { "{dir}/in.wav", "{dir}/readonly/out.wav" }, "cannot write to the output folder {dir}/readonly", 1, true },
    { "OutputFormatUnknown", { "{dir}/in.wav", "{dir}/out.mp3" }, "writes .wav or .flac files", 1 },
    { "FloatFlac", { "{dir}/in.wav", "{dir}/new.flac", "--float" }, "FLAC holds no float samples", 1 },
    { "PresetUnknownWithNearMatches", { "{dir}/in.wav", "{dir}/out.wav", "--preset", "Kick SC" }, "unknown preset \"Kick SC\"; did you mean \"Kick SC Lead\", \"Kick SC Pad\", \"Kick SC Cross\", \"Kick SC M/S\"?", 1 },
    { "PresetUnknownWithTypo", { "{dir}/in.wav", "{dir}/out.wav", "--preset", "Slapbak" }, "did you mean \"Slapback\"?", 1 },
    { "PresetUnknownNothingNear", { "{dir}/in.wav", "{dir}/out.wav", "--preset", "Zzzzzzzz" }, "unknown preset \"Zzzzzzzz\"; --list shows the presets", 1 },
    { "PresetFileMissing", { "{dir}/in.wav", "{dir}/out.wav", "--preset-file", "{dir}/missing.ksdly" }, "preset file {dir}/missing.ksdly does not exist", 1 },
    { "PresetFileNotXml", { "{dir}/in.wav", "{dir}/out.wav", "--preset-file", "{dir}/notxml.ksdly" }, "is not an XML document", 1 },
    { "OptionWithALineBreak", { "{dir}/in.wav", "{dir}/out.wav", "--pre\nset", "Slapback" }, "unknown option --pre\\nset (see --help)", 2 },
    { "PresetWithControlCharacters", { "{dir}/in.wav", "{dir}/out.wav", "--preset", "Slap\rback\x01" }, "unknown preset \"Slap\\rback\\x01\"", 1 },
    { "PresetFileNotUtf8", { "{dir}/in.wav", "{dir}/out.wav", "--preset-file", "{dir}/notutf8.ksdly" }, "is not an XML document", 1 },
    { "PresetFileWithAProcessingInstructionInside", { "{dir}/in.wav", "{dir}/out.wav", "--preset-file", "{dir}/instruction.ksdly" }, "is not an XML document", 1 },
    { "PresetFileOfAnotherKind", { "{dir}/in.wav", "{dir}/out.wav", "--preset-file", "{dir}/wrongroot.ksdly" }, "is not a Sorvane preset (its root is <SETTINGS>, not <PARAMS>)", 1 },
    { "PresetFileOfANewerFormat", { "{dir}/in.wav", "{dir}/out.wav", "--preset-file", "{dir}/newer.ksdly" }, "is in format 2, newer than this Sorvane reads (up to 1)", 1 },
    { "PresetFileValueNotANumber", { "{dir}/in.wav", "{dir}/out.wav", "--preset-file", "{dir}/badvalue.ksdly" }, "\"feedback\" has no numeric value", 1 },
    { "ParameterUnknown", { "{dir}/in.wav", "{dir}/out.wav", "--set", "feedbak=10" }, "unknown parameter ID \"feedbak\" (did you mean \"feedback\"?); the IDs are: " + allIds(), 1 },
    { "ValueAboveRange", { "{dir}/in.wav", "{dir}/out.wav", "--set", "feedback=120" }, "feedback: 120 is out of range 0.0 .. 95.0 %", 1 },
    { "ValueBelowRange", { "{dir}/in.wav", "{dir}/out.wav", "--set", "outputDb=-30" }, "outputDb: -30 is out of range -24.0 .. 12.0 dB", 1 },
    { "ValueNotANumber", { "{dir}/in.wav", "{dir}/out.wav", "--set", "tone=bright" }, "tone: \"bright\" is not a number of Hz", 1 },
    { "ChoiceUnknown", { "{dir}/in.wav", "{dir}/out.wav", "--set", "mode=Diagonal" }, "mode: \"Diagonal\" is not one of Stereo, Ping-Pong, Cross, Mid/Side (or an index 0..3)", 1 },
    { "ChoiceIndexOutOfRange", { "{dir}/in.wav", "{dir}/out.wav", "--set", "division=8" }, "is not one of 1/2, 1/4, 1/4D, 1/8, 1/8D, 1/8T, 1/16, 1/16D (or an index 0..7)", 1 },
    { "TimedParameterUnknown", { "{dir}/in.wav", "{dir}/out.wav", "--set-at", "1", "freez=On" }, "unknown parameter ID \"freez\" (did you mean \"freeze\"?)", 1 },
    { "TimedChoiceUnknown", { "{dir}/in.wav", "{dir}/out.wav", "--set-at", "1", "freeze=Maybe" }, "freeze: \"Maybe\" is not one of Off, On (or an index 0..1)", 1 },
    { "TimedSettingWithoutATime", { "{dir}/in.wav", "{dir}/out.wav", "--set-at", "soon", "freeze=On" }, "--set-at wants seconds from 0 into the render", 2 },
    { "TimedSettingWithoutAValue", { "{dir}/in.wav", "{dir}/out.wav", "--set-at", "1", "freeze" }, "--set-at wants SECONDS ID=VALUE", 2 },
    { "TimedSettingWithNothingToSet", { "{dir}/in.wav", "{dir}/out.wav", "--set-at", "1" }, "--set-at needs a value", 2 },
    { "SidechainAtAnotherRate", { "{dir}/in.wav", "{dir}/out.wav", "--sidechain", "{dir}/sc44.wav" }, "sidechain runs at 44100 Hz but the input at 48000 Hz", 1 },
    { "SidechainMissing", { "{dir}/in.wav", "{dir}/out.wav", "--sidechain", "{dir}/nosc.wav" }, "sidechain file {dir}/nosc.wav does not exist", 1 },
    { "BundleMissing", { "{dir}/in.wav", "{dir}/out.wav", "--plugin", "{dir}/none.vst3" }, "plug-in bundle {dir}/none.vst3 does not exist", 1 },
    { "BundleThatDoesNotLoad", { "{dir}/in.wav", "{dir}/out.wav", "--plugin", "{dir}/fake.vst3" }, "{dir}/fake.vst3 does not load as a VST3 bundle", 1 },
    { "NoOutputGiven", { "{dir}/in.wav" }, "wants an input and an output file", 2 },
    { "UnknownOption", { "{dir}/in.wav", "{dir}/out.wav", "--wet", "50" }, "unknown option --wet", 2 },
    { "TwoPresets", { "{dir}/in.wav", "{dir}/out.wav", "--preset", "Slapback", "--preset-file", "{dir}/wrongroot.ksdly" }, "use --preset or --preset-file, not both", 2 },
    { "SetWithoutValue", { "{dir}/in.wav", "{dir}/out.wav", "--set", "feedback" }, "--set wants ID=VALUE", 2 },
    { "BlockSizeZero", { "{dir}/in.wav", "{dir}/out.wav", "--block", "0" }, "--block wants a whole number of samples from 1 to 16384", 2 },
    { "TailNotANumber", { "{dir}/in.wav", "{dir}/out.wav", "--tail", "long" }, "--tail wants auto or seconds", 2 },
    { "TailLimitZero", { "{dir}/in.wav", "{dir}/out.wav", "--tail", "auto", "--tail-limit", "0" }, "--tail-limit wants seconds above 0 and up to 3600", 2 },
    { "TempoZero", { "{dir}/in.wav", "{dir}/out.wav", "--bpm", "0" }, "--bpm wants a tempo above 0", 2 },
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in BadInput's namespace;
// without it a failure would show the row as raw bytes.
void PrintTo (const BadInput& bad, std::ostream* out) { *out << bad.name; }

// Adds the parameter through WithParamInterface, not TestWithParam, because RenderFixture already
// brings in testing::Test and a second copy of that base would be ambiguous.
class BadInputTest : public RenderFixture,
                     public ::testing::WithParamInterface<BadInput>
{
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        TestAudio::write (file ("in.wav"), TestAudio::noise (2, 9600, 0.5f));
        TestAudio::write (file ("out.wav"), TestAudio::noise (1, 4800, 0.25f, 2)); // a render of yesterday's
        TestAudio::write (file ("sc.wav"), TestAudio::noise (1, 4800, 0.5f));
        // 4410 samples at 44100 Hz last 0.1 s, just as the 4800 of sc.wav do at 48000 Hz, so the
        // rate is the only thing wrong with this file.
        TestAudio::write (file ("sc44.wav"), TestAudio::noise (1, 4410, 0.5f), 24, 44100.0);
        TestAudio::write (file ("three.wav"), TestAudio::noise (3, 4800, 0.5f));
        TestAudio::write (file ("locked.wav"), TestAudio::noise (2, 4800, 0.5f));
        // Permissions go only after the file is written. TearDown need not give them back, since
        // deleting a file depends on its folder's permissions.
        chmod (file ("locked.wav").getFullPathName().toRawUTF8(), 0);
        // Creates link.wav pointing at in.wav. The two paths differ as text, so the renderer has
        // to follow the link to notice that it would overwrite its input.
        file ("in.wav").createSymbolicLink (file ("link.wav"), false);
        // The extension is a supported one, so only the content can give this file away.
        file ("text.wav").replaceWithText ("a shopping list, not audio\n");
        file ("notxml.ksdly").replaceWithText ("feedback = 40\n");
        // Ends in the first byte of a longer character, which JUCE's XML parser reads past.
        const char notUtf8[] = "<?xml version=\"1.0\"?>\n<PARAMS><PARAM id=\"feedback\" value=\"40\"/></PARAMS>\n\xfc";
        // The size less one leaves out the literal's terminating zero, so the file really ends in
        // the lone 0xfc byte.
        file ("notutf8.ksdly").replaceWithData (notUtf8, sizeof (notUtf8) - 1);
        // JUCE's XML parser loops for ever on this one.
        file ("instruction.ksdly").replaceWithText ("<?xml version=\"1.0\"?>\n<PARAMS><?pi?>x<PARAM id=\"feedback\" value=\"40\"/></PARAMS>\n");
        // This file and the next two are well-formed XML with one fault each: the root's name, a
        // value that is no number, a format version above 1.
        file ("wrongroot.ksdly").replaceWithText ("<?xml version=\"1.0\"?>\n<SETTINGS><PARAM id=\"feedback\" value=\"40\"/></SETTINGS>\n");
        file ("badvalue.ksdly").replaceWithText ("<?xml version=\"1.0\"?>\n<PARAMS><PARAM id=\"feedback\" value=\"lots\"/></PARAMS>\n");
        file ("newer.ksdly").replaceWithText ("<?xml version=\"1.0\"?>\n<PARAMS formatVersion=\"2\"><PARAM id=\"feedback\" value=\"40\"/></PARAMS>\n");
        // create() also makes the parent folders. The bundle therefore exists, and the run gets
        // past the missing-bundle message to the loading itself.
        file ("fake.vst3/Contents/x86_64-linux/Sorvane.so").create();
        file ("fake.vst3/Contents/x86_64-linux/Sorvane.so").replaceWithText ("not a shared object");
        file ("readonly").createDirectory();
        // Mode 0555 still lets the folder be entered, which the path {dir}/readonly/../in.wav
        // relies on; only creating entries in it fails.
        chmod (file ("readonly").getFullPathName().toRawUTF8(), 0555);
    }

    void TearDown() override
    {
        // Comes before the base class's TearDown: should a run have left a file in here, deleting
        // it needs write permission on this folder.
        chmod (file ("readonly").getFullPathName().toRawUTF8(), 0755);
        RenderFixture::TearDown();
    }

    // Serves arguments and expected messages alike, so the paths in both agree; text without {dir}
    // comes back unchanged.
    juce::String expand (const juce::String& text) const { return text.replace ("{dir}", folder.getFullPathName()); }

    // Every file, hidden ones included (the temporary output is hidden), with its content.
    std::map<juce::String, juce::MemoryBlock> snapshot() const
    {
        std::map<juce::String, juce::MemoryBlock> files;
        // Folders are listed as well, so even a new empty one shows up as a difference.
        for (const auto& entry : juce::RangedDirectoryIterator (folder, true, "*", juce::File::findFilesAndDirectories))
        {
            // Fresh for each entry: a folder, or a file that cannot be read, keeps an empty block
            // and counts by its path alone.
            juce::MemoryBlock content;
            entry.getFile().loadFileAsData (content);
            files[entry.getFile().getRelativePathFrom (folder)] = content;
        }
        return files;
    }
};

TEST_P (BadInputTest, GivesOneLineAndAnExitCodeAndLeavesTheFolderAsItWas)
{
    const auto& bad = GetParam();
    // Permission checks go by the effective user, hence geteuid. SetUp has run by now, and
    // TearDown still follows a skip.
    if (bad.needsUnprivilegedUser && geteuid() == 0)
        GTEST_SKIP() << "root ignores file permissions";

    juce::StringArray arguments;
    for (const auto* argument : bad.arguments)
        arguments.add (expand (argument));

    // Taken after SetUp and right before the run, so that any difference comes from the renderer.
    const auto before = snapshot();
    const auto run = render (arguments);

    EXPECT_EQ (run.exitCode, bad.exitCode) << run.standardError;
    EXPECT_TRUE (run.standardError.startsWith ("sorvane-render: ")) << run.standardError;
    EXPECT_TRUE (run.standardError.contains (expand (bad.message))) << run.standardError;
    // The first line break must be the last character: "ab\n" has length 3 and its break at index
    // 2. Empty output would pass here too (-1 on both sides), but the prefix check above catches
    // it.
    EXPECT_EQ (run.standardError.indexOfChar ('\n'), run.standardError.length() - 1) << "one line: " << run.standardError;
    EXPECT_TRUE (run.standardOutput.isEmpty()) << run.standardOutput;
    // Compared inside EXPECT_TRUE so that a failure prints this short text and not the content of
    // every file.
    EXPECT_TRUE (snapshot() == before) << "files were created, changed or removed";
}

// Names each test after its row, as in Renderer/BadInputTest.<test>/MissingInput, so that a filter
// on it still holds when rows are added or moved; the default would be the row's index.
INSTANTIATE_TEST_SUITE_P (Renderer, BadInputTest, ::testing::ValuesIn (badInputs), [] (const auto& row)
                          { return std::string (row.param.name); });
} // namespace
