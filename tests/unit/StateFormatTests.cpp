/*
 * Checks that saved settings come back as they were recorded and that documents with an unsuitable
 * version number are refused whole. Each check restores through one of two routes, a host blob
 * given to setStateInformation or a preset file loaded by name. The resulting settings are turned
 * into text by describe() and compared with the ".expected" file beside a fixture or with a
 * snapshot taken before. Version tests build their documents by hand with documentWithVersion.
 */
#include "ChangedValues.h"
#include "ScopedConfigHome.h"
#include "SettingsProbe.h"
#include "StateBlobs.h"
#include "plugin/PluginProcessor.h"
#include "state/StateFormat.h"
#include "state/StateNames.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace
{
juce::File fixtureFolder()
{
    // The macro has to expand to an absolute path, which juce::File requires.
    return juce::File (SORVANE_STATE_FIXTURES);
}

juce::Array<juce::File> fixturesEndingIn (const juce::String& extension)
{
    // The pattern matches the end of the name, so "a.state" is found for ".state" but
    // "a.state.expected" is not. Sorting gives the same order on each system.
    auto files = fixtureFolder().findChildFiles (juce::File::findFiles, false, "*" + extension);
    files.sort();
    return files;
}

// The settings recorded beside a fixture; a parameter they do not name, one
// added since the fixture was written, at its default.
Settings recordedBeside (const juce::File& fixture, SorvaneProcessor& processor)
{
    std::map<juce::String, juce::String> recorded;
    // Only the first space divides name from value, so "presetName Deep Blue" is stored as "Deep
    // Blue" under presetName.
    for (const auto& line : juce::StringArray::fromLines (fixture.getSiblingFile (fixture.getFileName() + ".expected").loadFileAsString()))
        recorded[line.upToFirstOccurrenceOf (" ", false, false)] = line.fromFirstOccurrenceOf (" ", false, false);

    Settings settings;
    // Values are added in the order of Param::ids, as settingsOf does, because describe() pairs
    // them with their names by index.
    for (const auto* id : Param::ids)
    {
        const auto* parameter = processor.parameters.getParameter (id);
        const auto found = recorded.find (id);
        // The default is stored as 0 to 1 and has to be converted, since the recorded values are
        // real ones.
        settings.values.push_back (found != recorded.end() ? std::strtof (found->second.toRawUTF8(), nullptr)
                                                           : parameter->convertFrom0to1 (parameter->getDefaultValue()));
    }
    // The map's operator[] adds an empty string for a missing name, so a fixture without these two
    // lines gives an empty preset name and false.
    settings.presetName = recorded["presetName"];
    settings.isUserPreset = recorded["isUserPreset"] == "1";
    return settings;
}

// Settings as text, every value with the nine digits that tell floats apart,
// so a failure shows which one differs.
std::string describe (const Settings& settings)
{
    std::string text;
    for (size_t i = 0; i < settings.values.size(); ++i)
    {
        // The longest value, such as " -1.23456789e-38" with its newline and final zero, takes 18
        // characters, so 32 are enough.
        char value[32];
        std::snprintf (value, sizeof (value), " %.9g\n", (double) settings.values[i]);
        text += std::string (Param::ids[i]) + value;
    }
    return text + "presetName " + settings.presetName.toStdString() + "\nisUserPreset " + (settings.isUserPreset ? "1" : "0");
}

void restore (SorvaneProcessor& processor, const juce::MemoryBlock& blob)
{
    processor.setStateInformation (blob.getData(), (int) blob.getSize());
}

// Gives the processor settings and a preset name of its own, so that traces of a refused document
// can show up against them.
void changeEverything (SorvaneProcessor& processor)
{
    for (const auto& changed : Changed::values)
        setRealValue (processor, changed.id, changed.real);
    processor.presetManager.setCurrentName ("Mine", true);
}

juce::String documentWithVersion (const juce::String& version, const juce::String& rootAttributes = {})
{
    // Version "1000" gives a root tag with formatVersion="1000" around two readable parameters, so
    // the version alone is the ground for refusing the document.
    return stateXml ("PARAMS", { { "feedback", "12" }, { "timeMs", "99" } }, "formatVersion=\"" + version + "\" " + rootAttributes);
}
} // namespace

TEST (TodaysStateFiles, BlobsRestoreWhatTheBuildThatWroteThemHeld)
{
    const auto blobs = fixturesEndingIn (".state");
    // Without this an empty or misplaced folder would let the loop pass with nothing checked.
    ASSERT_GE (blobs.size(), 5) << "fixtures in " << fixtureFolder().getFullPathName();
    for (const auto& file : blobs)
    {
        SCOPED_TRACE (file.getFileName());
        SorvaneProcessor processor;
        // Starts away from the fresh state. A parameter the blob does not name is expected at its
        // default, not at the value program 4 left.
        processor.setCurrentProgram (4);
        juce::MemoryBlock blob;
        ASSERT_TRUE (file.loadFileAsData (blob));

        restore (processor, blob);

        EXPECT_EQ (describe (settingsOf (processor)), describe (recordedBeside (file, processor)));
    }
}

TEST (TodaysStateFiles, PresetFilesLoadAsInTheBuildThatWroteThem)
{
    const ScopedConfigHome configHome;
    const auto presetFiles = fixturesEndingIn (".ksdly");
    ASSERT_GE (presetFiles.size(), 2) << "fixtures in " << fixtureFolder().getFullPathName();
    for (const auto& file : presetFiles)
    {
        SCOPED_TRACE (file.getFileName());
        SorvaneProcessor processor;
        // loadUserPreset takes a preset name and not a path, so the fixture is first copied into
        // the folder where presets are looked up.
        ASSERT_TRUE (file.copyFileTo (processor.presetManager.getPresetFolder().getChildFile (file.getFileName())));

        ASSERT_TRUE (processor.presetManager.loadUserPreset (file.getFileNameWithoutExtension()));

        EXPECT_EQ (describe (settingsOf (processor)), describe (recordedBeside (file, processor)));
    }
}

TEST (StateFormat, ANewerOrUnreadableVersionIsRefusedAndNothingChanges)
{
    using Outcome = StateFormat::Outcome;
    struct Case
    {
        const char* what;
        juce::String version;
        Outcome outcome;
    };
    // A whole number above currentVersion counts as newer; text that is not a whole number from 1
    // up counts as unreadable. The first row is computed, so it stays right when currentVersion is
    // raised.
    const Case cases[] = {
        { "the next version", juce::String (StateFormat::currentVersion + 1), Outcome::newerVersion },
        { "a far later one", "1000", Outcome::newerVersion },
        { "a word", "two", Outcome::unreadableVersion },
        { "zero", "0", Outcome::unreadableVersion },
        { "below zero", "-1", Outcome::unreadableVersion },
        { "a fraction", "1.5", Outcome::unreadableVersion },
        { "nothing", "", Outcome::unreadableVersion },
    };

    const ScopedConfigHome configHome;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        SorvaneProcessor processor;
        changeEverything (processor);
        const auto before = describe (settingsOf (processor));

        // The name differs from "Mine", so a restore that skipped the parameters but still took
        // the root attributes would be caught.
        const auto blob = envelope (documentWithVersion (c.version, "presetName=\"Theirs\""));
        // The reader is asked directly for its reason, because setStateInformation returns nothing
        // that tells a refusal from a success.
        EXPECT_EQ (StateFormat::readBlob (blob.getData(), (int) blob.getSize(), StateNames::root).outcome, c.outcome);
        restore (processor, blob);
        EXPECT_EQ (describe (settingsOf (processor)), before) << "from a blob";

        const auto file = processor.presetManager.getPresetFolder().getChildFile ("Theirs.ksdly");
        const auto fileText = documentWithVersion (c.version);
        ASSERT_TRUE (file.replaceWithText (fileText));
        EXPECT_EQ (StateFormat::readPresetFile (file, StateNames::root).outcome, c.outcome);
        EXPECT_FALSE (processor.presetManager.loadUserPreset ("Theirs"));
        EXPECT_EQ (describe (settingsOf (processor)), before) << "from a preset file";
        EXPECT_EQ (file.loadFileAsString(), fileText) << "the file stays as it was";
    }
}

TEST (StateFormat, ItsOwnNumberIsReadAndNotKeptInTheState)
{
    const ScopedConfigHome configHome;
    SorvaneProcessor processor;
    const auto own = juce::String (StateFormat::currentVersion);

    restore (processor, envelope (documentWithVersion (own, "presetName=\"Numbered\"")));
    EXPECT_FLOAT_EQ (rawValue (processor, "feedback"), 12.0f);
    EXPECT_EQ (processor.presetManager.getCurrentName(), "Numbered");

    const auto file = processor.presetManager.getPresetFolder().getChildFile ("Numbered File.ksdly");
    ASSERT_TRUE (file.replaceWithText (documentWithVersion (own)));
    // The blob above has already set feedback to 12. Moving it to 50 makes sure that the 12
    // expected below comes from the file.
    setRealValue (processor, "feedback", 50.0f);
    ASSERT_TRUE (processor.presetManager.loadUserPreset ("Numbered File"));
    EXPECT_FLOAT_EQ (rawValue (processor, "feedback"), 12.0f);

    // The number belongs to the document only; as a property of the live tree it would be written
    // again with the next save.
    EXPECT_FALSE (processor.parameters.state.hasProperty (StateNames::formatVersion));
    juce::MemoryBlock saved;
    processor.getStateInformation (saved);
    EXPECT_FALSE (saved.toString().contains ("formatVersion")) << "format 1 documents carry no number, as every earlier build wrote them";
}
