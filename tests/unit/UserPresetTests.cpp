/*
 * Saves, lists, loads and deletes user presets as real files in a configuration folder set up for
 * the test, then checks the parameters, the current preset's name and what is left on disk. The
 * fixture supplies the processor and the helpers, and the parameterised suites reuse it for names,
 * damaged files and broken folders. A common pattern is to save, move the settings elsewhere,
 * load, and compare, so that a load which did nothing would show. For failures the rule is all or
 * nothing: settings, name and disk contents stay as they were before the call.
 */
#include "ChangedValues.h"
#include "NameListPrinting.h"
#include "ScopedConfigHome.h"
#include "plugin/PluginProcessor.h"
#include "state/SafeFileWriter.h"
#include "state/UserPresetFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <sys/resource.h>

namespace
{
// Makes every write past the limit fail the way a full disk does: part of
// the data arrives, the rest is refused. Running as root does not lift it.
class ScopedFileSizeLimit
{
public:
    // Going over the limit raises SIGXFSZ, which ends the process by default, so the signal is
    // ignored before the limit drops; the write then just fails. The limit covers the whole
    // process, a log file on standard output included, so keep the scope short.
    explicit ScopedFileSizeLimit (rlim_t bytes)
    {
        getrlimit (RLIMIT_FSIZE, &previous);
        previousHandler = std::signal (SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard limit stays, since an ordinary process could
        // not raise it again in the destructor.
        const rlimit limited { bytes, previous.rlim_max };
        setrlimit (RLIMIT_FSIZE, &limited);
    }

    ~ScopedFileSizeLimit()
    {
        // The limit is lifted before the handler returns, so no write can meet the low limit with
        // the deadly default in place.
        setrlimit (RLIMIT_FSIZE, &previous);
        std::signal (SIGXFSZ, previousHandler);
    }

private:
    rlimit previous {};
    void (*previousHandler) (int) = nullptr;
};

// Listens from construction to destruction and counts each value notification, so a value that
// flips and flips back still counts as two changes. The parameter must outlive the counter.
class ValueChangeCounter : private juce::AudioProcessorParameter::Listener
{
public:
    explicit ValueChangeCounter (juce::AudioProcessorParameter& p) : parameter (p) { parameter.addListener (this); }
    ~ValueChangeCounter() override { parameter.removeListener (this); }

    int changes = 0;

private:
    void parameterValueChanged (int, float) override { ++changes; }
    void parameterGestureChanged (int, bool) override {}

    juce::AudioProcessorParameter& parameter;
};

// The name a fresh processor reports, which tests use to show that a failed call left the current
// preset alone.
const char* const kInitName = "Init (Dotted 1/8)";

class UserPresetTest : public ::testing::Test
{
protected:
    // Stops a test before its body if the preset folder lies outside the test's configuration
    // folder, so that no test writes to or deletes from the user's own presets.
    void SetUp() override { ASSERT_TRUE (presets.getPresetFolder().isAChildOf (configHome.get())); }

    // Takes the value in the parameter's real unit and converts it, as setValueNotifyingHost
    // expects 0 to 1.
    void set (const char* id, float realValue)
    {
        auto* parameter = processor.parameters.getParameter (id);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (realValue));
    }

    float get (const char* id) const { return processor.parameters.getRawParameterValue (id)->load(); }

    // Every setting a preset carries, each away from its default (and so from
    // "Init (Dotted 1/8)") and on its step.
    void changeEveryPresetSetting()
    {
        // Bypass is left out because loading a preset does not change it, so a round trip could
        // not bring it back.
        for (const auto& changed : Changed::values)
            if (! changed.isBypass())
                set (changed.id, changed.real);
    }

    std::map<juce::String, float> allSettings() const
    {
        std::map<juce::String, float> settings;
        for (const auto* id : Param::ids)
            settings[id] = get (id);
        return settings;
    }

    void expectSettings (const std::map<juce::String, float>& expected) const
    {
        for (const auto& [id, value] : expected)
            EXPECT_FLOAT_EQ (get (id.toRawUTF8()), value) << id;
    }

    void expectCurrent (const juce::String& name, bool isUser) const
    {
        EXPECT_EQ (presets.getCurrentName(), name);
        EXPECT_EQ (presets.isCurrentUserPreset(), isUser);
    }

    juce::File folder() const { return presets.getPresetFolder(); }
    // The name is used as given, without the cleaning a save applies, so tests can also create
    // files that the plugin would not name that way.
    juce::File presetFile (const juce::String& fileName) const { return folder().getChildFile (fileName + ".ksdly"); }

    // Everything under the configuration folder, hidden files included, with
    // sizes: any file a save leaves behind shows up here.
    juce::StringArray everythingOnDisk() const
    {
        juce::StringArray entries;
        // Symbolic links are not followed, so the listing stays within the configuration folder.
        for (const auto& f : configHome.get().findChildFiles (juce::File::findFilesAndDirectories, true, "*", juce::File::FollowSymlinks::no))
            entries.add (f.getRelativePathFrom (configHome.get()) + (f.isDirectory() ? "/" : " " + juce::String (f.getSize())));
        // The order of a directory listing is not fixed; sorting lets two snapshots be compared
        // directly.
        entries.sort (false);
        return entries;
    }

    // Members are built in this order: the configuration folder must be in place before the
    // processor and its preset manager exist, and it goes away after them. The reference comes
    // last because it points into the processor.
    ScopedConfigHome configHome;
    SorvaneProcessor processor;
    PresetManager& presets { processor.presetManager };
};

//==============================================================================
TEST_F (UserPresetTest, FileIsAnXmlDocumentOfAllNineteenParametersWithoutPresetProperties)
{
    // Bypass is written to the file like the rest, although a load passes over it.
    set ("bypass", 1.0f);
    set ("timeMs", 812.3f);
    ASSERT_TRUE (presets.saveUserPreset ("Bytes"));

    const auto text = presetFile ("Bytes").loadFileAsString();
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<PARAMS>\r\n")) << text;
    EXPECT_TRUE (text.endsWith ("</PARAMS>\r\n")) << text;
    // With every CR LF pair removed, a CR or LF still found must have stood alone.
    EXPECT_EQ (text.replace ("\r\n", {}).indexOfAnyOf ("\r\n"), -1) << "every line ends in CR LF";

    const auto xml = juce::parseXML (text);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "PARAMS");
    // The root carries no preset name here, unlike the state blob, whose root has a presetName
    // attribute; a preset takes its name from its file.
    EXPECT_EQ (xml->getNumAttributes(), 0);

    juce::StringArray ids;
    for (const auto* param : xml->getChildIterator())
    {
        EXPECT_EQ (param->getTagName(), "PARAM");
        EXPECT_EQ (param->getNumAttributes(), 2);
        EXPECT_TRUE (param->hasAttribute ("value"));
        ids.add (param->getStringAttribute ("id"));
    }
    // Both lists are sorted, so the test asks for the same set of ids without fixing their order
    // in the file.
    ids.sort (false);
    juce::StringArray expectedIds (Param::ids.data(), (int) Param::count);
    expectedIds.sort (false);
    EXPECT_EQ (ids, expectedIds);

    EXPECT_EQ (xml->getChildByAttribute ("id", "bypass")->getDoubleAttribute ("value"), 1.0);
    // The value passes through a float and decimal text, so it is compared with a small tolerance.
    EXPECT_NEAR (xml->getChildByAttribute ("id", "timeMs")->getDoubleAttribute ("value"), 812.3, 1e-3);
}

TEST_F (UserPresetTest, SaveListAndLoadBringBackEverySetting)
{
    changeEveryPresetSetting();
    const auto saved = allSettings();

    ASSERT_TRUE (presets.saveUserPreset ("Round Trip"));
    EXPECT_EQ (presets.getUserPresetNames(), juce::StringArray { "Round Trip" });
    EXPECT_TRUE (presets.userPresetExists ("Round Trip"));
    expectCurrent ("Round Trip", true);

    // Loading a factory preset changes both the settings and the current name, so the checks below
    // can only pass if the user preset is really loaded.
    presets.loadFactory (0);
    ASSERT_TRUE (presets.loadUserPreset ("Round Trip"));
    expectSettings (saved);
    expectCurrent ("Round Trip", true);
}

// A file saved before Time Change existed holds the other eighteen; it
// loads them and reads as Glide, the way such a preset always sounded.
TEST_F (UserPresetTest, AFileWithoutTimeChangeLoadsAsGlide)
{
    changeEveryPresetSetting();
    ASSERT_TRUE (presets.saveUserPreset ("Older"));
    const auto saved = allSettings();
    auto xml = juce::parseXML (presetFile ("Older"));
    ASSERT_NE (xml, nullptr);
    // The second argument also deletes the removed element, which would otherwise be left without
    // an owner.
    xml->removeChildElement (xml->getChildByAttribute ("id", "timeChange"), true);
    ASSERT_TRUE (xml->writeTo (presetFile ("Older")));

    presets.loadFactory (3);
    // Set to the other choice beforehand, so the 0 expected after the load comes from the missing
    // entry and not from what was there.
    set ("timeChange", 1.0f);
    ASSERT_TRUE (presets.loadUserPreset ("Older"));
    for (const auto& [id, value] : saved)
        EXPECT_FLOAT_EQ (get (id.toRawUTF8()), id == "timeChange" ? 0.0f : value) << id;
}

TEST_F (UserPresetTest, SavingTwiceKeepsOneFileWithTheSecondSettings)
{
    set ("feedback", 10.0f);
    ASSERT_TRUE (presets.saveUserPreset ("Twice"));
    set ("feedback", 80.0f);
    ASSERT_TRUE (presets.saveUserPreset ("Twice"));

    // The search takes in folders and goes through subfolders, so a backup or temporary file left
    // by the second save would raise the count.
    EXPECT_EQ (folder().findChildFiles (juce::File::findFilesAndDirectories, true).size(), 1);
    presets.loadFactory (0);
    ASSERT_TRUE (presets.loadUserPreset ("Twice"));
    EXPECT_FLOAT_EQ (get ("feedback"), 80.0f);
}

//==============================================================================
struct SaveNameCase
{
    const char* typed;
    const char* savedAs; // nullptr: refused, nothing written
};

// GoogleTest finds this by argument type and shows the typed name when a case fails, instead of
// the raw bytes of the struct.
void PrintTo (const SaveNameCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class SaveNameTest : public UserPresetTest, public ::testing::WithParamInterface<SaveNameCase>
{
};

TEST_P (SaveNameTest, SavesUnderTheCleanedNameOrWritesNothing)
{
    const auto [typed, savedAs] = GetParam();
    const auto saved = presets.saveUserPreset (typed);

    if (savedAs == nullptr)
    {
        EXPECT_FALSE (saved);
        // Only the folders remain, so a refused name left neither an empty preset nor a temporary
        // file behind.
        EXPECT_EQ (everythingOnDisk().joinIntoString (","), "Kestrune/,Kestrune/Sorvane/,Kestrune/Sorvane/Presets/");
        expectCurrent (kInitName, false);
        return;
    }

    EXPECT_TRUE (saved);
    EXPECT_TRUE (presetFile (savedAs).existsAsFile());
    EXPECT_EQ (presets.getUserPresetNames(), juce::StringArray { savedAs });
    expectCurrent (savedAs, true);
}

// "Pad Wide" is also a factory preset's name, so the save adds " (User)". " My/Preset? " loses the
// slash, the question mark and the outer spaces. The names that map to nullptr have nothing left
// once that is done.
INSTANTIATE_TEST_SUITE_P (Names,
                          SaveNameTest,
                          ::testing::Values (SaveNameCase { "Pad Wide", "Pad Wide (User)" },
                                             SaveNameCase { " My/Preset? ", "MyPreset" },
                                             SaveNameCase { "", nullptr },
                                             SaveNameCase { " \t ", nullptr },
                                             SaveNameCase { " /?* ", nullptr },
                                             SaveNameCase { "\"#@,;:<>*^|?\\/", nullptr }));

TEST (UserPresetFileName, RemovesExactlyTheFourteenCharactersAndKeepsAShortExtensionWhenCut)
{
    juce::String printable, withoutRemoved;
    // Runs through the 95 printable ASCII characters. Without the fourteen removed ones 81 remain,
    // under the limit of 128, so this case tests removal alone. The leading space stays: this
    // function does not trim.
    for (char c = ' '; c <= '~'; ++c)
    {
        printable << c;
        if (! juce::String ("\"#@,;:<>*^|?\\/").containsChar (c))
            withoutRemoved << c;
    }

    const auto a = [] (int n)
    { return juce::String::repeatedString ("a", n); };
    const auto b = [] (int n)
    { return juce::String::repeatedString ("b", n); };

    // The limit is 128 characters. For 140 letters plus ".longext" the 8 characters of the
    // extension are kept and the stem is cut to 120. A dot 12th from the end still counts as
    // starting an extension (116 + 12 = 128); one place further left it does not, and the first
    // 128 characters are all that remain.
    const std::pair<juce::String, juce::String> cases[] = {
        { printable, withoutRemoved },
        { a (128), a (128) },
        { a (200), a (128) },
        { a (125) + "##########", a (125) }, // removed before measuring
        { a (140) + ".longext", a (120) + ".longext" }, // dot in the last 12: kept
        { a (130) + "." + b (11), a (116) + "." + b (11) }, // dot exactly 12th from the end
        { a (130) + "." + b (12), a (128) }, // dot 13th from the end: plain cut
    };

    for (const auto& [name, expected] : cases)
        EXPECT_EQ (UserPresetFiles::legalFileName (name), expected) << name;
}

//==============================================================================
TEST_F (UserPresetTest, ListsPresetFilesDirectlyInTheFolderInNaturalOrder)
{
    for (const auto* name : { "Lead 10.ksdly", "lead 2.ksdly", "beta.ksdly", "Alpha.ksdly", "notes.txt", "Sub/Inner.ksdly" })
    {
        const auto file = folder().getChildFile (name);
        file.getParentDirectory().createDirectory();
        // The content is no preset at all, so the list goes by file name and does not open the
        // files.
        file.replaceWithText ("x");
    }
    // A folder that carries the preset extension must not show up as a preset.
    folder().getChildFile ("Folder.ksdly").createDirectory();
    const auto outside = configHome.get().getChildFile ("outside");
    outside.replaceWithText ("x");
    // Creates "Linked" in the preset folder, pointing at a file outside it; a link to a file is
    // listed like a file.
    outside.createSymbolicLink (presetFile ("Linked"), false);

    // Natural order ignores case and compares numbers by value, so "lead 2" comes before "Lead
    // 10". The text file, the folder and the preset in the subfolder are absent.
    const juce::StringArray expected { "Alpha", "beta", "lead 2", "Lead 10", "Linked" };
    EXPECT_EQ (presets.getUserPresetNames(), expected);
}

TEST_F (UserPresetTest, MissingFolderListsNothing)
{
    folder().deleteRecursively();
    EXPECT_TRUE (presets.getUserPresetNames().isEmpty());
}

TEST_F (UserPresetTest, HandMadeNameWithARemovedCharacterIsListedButNotLoadable)
{
    ASSERT_TRUE (presets.saveUserPreset ("Source"));
    // A save could not produce this name, since legalFileName turns "a#b" into "ab"; only renaming
    // the file by hand does.
    ASSERT_TRUE (presetFile ("Source").moveFileTo (presetFile ("a#b")));
    // Moves a setting away from what the file holds, so that even a partial load would be noticed.
    set ("feedback", 77.0f);
    const auto before = allSettings();

    EXPECT_EQ (presets.getUserPresetNames(), juce::StringArray { "a#b" });
    EXPECT_FALSE (presets.userPresetExists ("a#b"));
    EXPECT_FALSE (presets.loadUserPreset ("a#b"));
    expectSettings (before);
    // The name stays "Source" from the earlier save, even though its file has been renamed; a
    // failed load does not look again at the current name.
    expectCurrent ("Source", true);
}

//==============================================================================
struct UnreadableCase
{
    const char* what;
    std::function<juce::String (const juce::String& validDocument)> corrupt;
};

void PrintTo (const UnreadableCase& c, std::ostream* os) { *os << c.what; }

class UnreadablePresetTest : public UserPresetTest, public ::testing::WithParamInterface<UnreadableCase>
{
};

TEST_P (UnreadablePresetTest, ChangesNoSettingAndNotTheName)
{
    ASSERT_TRUE (presets.saveUserPreset ("Valid"));
    ASSERT_TRUE (presetFile ("Broken").replaceWithText (GetParam().corrupt (presetFile ("Valid").loadFileAsString())));
    // Changed after both files were written, so values taken from the broken file before it is
    // refused would differ from the snapshot.
    changeEveryPresetSetting();
    const auto before = allSettings();

    EXPECT_FALSE (presets.loadUserPreset ("Broken"));
    expectSettings (before);
    expectCurrent ("Valid", true);
}

// Replacing "PARAMS" changes the opening and closing root tags together, so the text is still
// well-formed and only the root's name is wrong. A preset file's root must match in case, while
// the state blob accepts "params" too. Replacing "<PARAM " with its space leaves "<PARAMS>" alone.
// The last argument turns spaces into underscores because test names may not contain spaces.
INSTANTIATE_TEST_SUITE_P (Files,
                          UnreadablePresetTest,
                          ::testing::Values (UnreadableCase { "empty", [] (const juce::String&)
                                                              { return juce::String(); } },
                                             UnreadableCase { "not XML", [] (const juce::String&)
                                                              { return juce::String ("feedback=95"); } },
                                             UnreadableCase { "another root", [] (const juce::String& valid)
                                                              { return valid.replace ("PARAMS", "STATE"); } },
                                             UnreadableCase { "root in other case", [] (const juce::String& valid)
                                                              { return valid.replace ("PARAMS", "params"); } },
                                             UnreadableCase { "cut in half", [] (const juce::String& valid)
                                                              { return valid.substring (0, valid.length() / 2); } },
                                             UnreadableCase { "cut before the closing tag", [] (const juce::String& valid)
                                                              { return valid.upToLastOccurrenceOf ("</PARAMS>", false, false); } },
                                             // JUCE's XML parser loops for ever on this one.
                                             UnreadableCase { "a processing instruction inside", [] (const juce::String& valid)
                                                              { return valid.replace ("<PARAM ", "<?pi?>x<PARAM "); } }),
                          [] (const auto& testCase)
                          { return juce::String (testCase.param.what).replaceCharacter (' ', '_').toStdString(); });

// JUCE's XML parser reads past the end of text that ends inside a character.
TEST_F (UserPresetTest, AFileThatIsNotUtf8TextChangesNothing)
{
    ASSERT_TRUE (presets.saveUserPreset ("Valid"));
    const auto valid = presetFile ("Valid").loadFileAsString().toStdString();
    changeEveryPresetSetting();
    const auto before = allSettings();

    // Whole, and cut inside a child, each ending in the first byte of a longer character.
    for (const auto& broken : { valid + "\xfc", valid.substr (0, valid.find ("<PARAM ") + 10) + "\xf6M" })
    {
        // Written as raw bytes, because passing the text through a juce::String could alter the
        // invalid ones.
        ASSERT_TRUE (presetFile ("Broken").replaceWithData (broken.data(), broken.size()));
        EXPECT_FALSE (presets.loadUserPreset ("Broken"));
        expectSettings (before);
        expectCurrent ("Valid", true);
    }
}

// The renderer reads the same file by XML attributes, which give the first copy.
TEST_F (UserPresetTest, AnAttributeGivenTwiceLoadsItsFirstValue)
{
    set ("feedback", 61.5f);
    ASSERT_TRUE (presets.saveUserPreset ("Twice"));
    const auto valid = presetFile ("Twice").loadFileAsString();
    // If the number were written in another form, the replacement below would find nothing and the
    // test would pass without a doubled attribute.
    ASSERT_TRUE (valid.contains ("id=\"feedback\" value=\"61.5\""));
    ASSERT_TRUE (presetFile ("Twice").replaceWithText (valid.replace ("id=\"feedback\" value=\"61.5\"", "id=\"feedback\" value=\"61.5\" value=\"20\"")));
    // Neither 61.5 nor 20, so the result tells which copy was read, or that none was.
    set ("feedback", 30.0f);

    ASSERT_TRUE (presets.loadUserPreset ("Twice"));
    EXPECT_FLOAT_EQ (get ("feedback"), 61.5f);
    // The two properties are id and value: the second copy of value is not kept in the tree.
    EXPECT_EQ (processor.parameters.state.getChildWithProperty ("id", "feedback").getNumProperties(), 2);
}

TEST_F (UserPresetTest, MissingFileChangesNothing)
{
    const auto before = allSettings();
    EXPECT_FALSE (presets.loadUserPreset ("Nowhere"));
    expectSettings (before);
    expectCurrent (kInitName, false);
}

TEST_F (UserPresetTest, LoadingNeverTouchesBypass)
{
    auto& bypass = *processor.parameters.getParameter ("bypass");

    for (const auto bypassWhenLoading : { true, false })
    {
        // The file holds the opposite of the bypass in force when it is loaded. In the first pass
        // 0 is saved, bypass is set to 1, and after the load it must still be 1.
        set ("bypass", bypassWhenLoading ? 0.0f : 1.0f);
        ASSERT_TRUE (presets.saveUserPreset ("Stored"));
        set ("bypass", bypassWhenLoading ? 1.0f : 0.0f);

        // Not even a brief flip the audio thread or the host's automation could catch.
        ValueChangeCounter bypassChanges (bypass);
        ASSERT_TRUE (presets.loadUserPreset ("Stored"));
        EXPECT_EQ (get ("bypass"), bypassWhenLoading ? 1.0f : 0.0f);
        EXPECT_EQ (bypassChanges.changes, 0);
    }
}

// The tree binds every child by its id alone, and the last one counts.
TEST_F (UserPresetTest, LoadingNeverTouchesBypassThatTheFileNamesTwice)
{
    set ("bypass", 0.0f);
    ASSERT_TRUE (presets.saveUserPreset ("Stored"));
    const auto valid = presetFile ("Stored").loadFileAsString();
    // The file now holds bypass as 0 three times, once under another tag. Leaving out only the
    // first entry, or only PARAM elements, would let one of the others switch bypass off.
    ASSERT_TRUE (presetFile ("Stored").replaceWithText (valid.replace ("</PARAMS>", "<PARAM id=\"bypass\" value=\"0.0\"/><OTHER id=\"bypass\" value=\"0.0\"/></PARAMS>")));
    set ("bypass", 1.0f);

    ASSERT_TRUE (presets.loadUserPreset ("Stored"));
    EXPECT_EQ (get ("bypass"), 1.0f);
}

//==============================================================================
struct BrokenFolderCase
{
    const char* what;
    std::function<void (const juce::File& folder)> breakFolder;
};

void PrintTo (const BrokenFolderCase& c, std::ostream* os) { *os << c.what; }

class FailedSaveTest : public UserPresetTest, public ::testing::WithParamInterface<BrokenFolderCase>
{
};

TEST_P (FailedSaveTest, WritesNothingAndReportsNothing)
{
    // The snapshot is taken after the folder is broken, so the comparison shows only what the save
    // itself did.
    GetParam().breakFolder (folder());
    const auto onDisk = everythingOnDisk();

    EXPECT_FALSE (presets.saveUserPreset ("Keep"));
    EXPECT_EQ (everythingOnDisk(), onDisk);
    expectCurrent (kInitName, false);
}

// The last case puts a folder with something in it where the preset file should go; neither a
// plain delete nor renaming a file over it can clear that path. The texts serve as test names as
// they stand, so they must contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P (Folders,
                          FailedSaveTest,
                          ::testing::Values (BrokenFolderCase { "missing_folder", [] (const juce::File& folder)
                                                                { folder.deleteRecursively(); } },
                                             BrokenFolderCase { "folder_is_a_file",
                                                                [] (const juce::File& folder)
                                                                {
                                                                    folder.deleteRecursively();
                                                                    folder.replaceWithText ("not a folder");
                                                                } },
                                             BrokenFolderCase { "name_taken_by_a_folder", [] (const juce::File& folder)
                                                                { folder.getChildFile ("Keep.ksdly").getChildFile ("inside").createDirectory(); } }),
                          [] (const auto& testCase)
                          { return std::string (testCase.param.what); });

TEST_F (UserPresetTest, SaveOnAFullDiskLeavesTheOldPresetWholeAndReportsNothing)
{
    ASSERT_TRUE (presets.saveUserPreset ("Keep"));
    const auto oldText = presetFile ("Keep").loadFileAsString();
    // Makes a factory preset current, so a save that wrongly reported success would show by
    // changing the name to "Keep".
    presets.loadFactory (3);
    const auto onDisk = everythingOnDisk();

    {
        // The XML header and the opening root tag take 52 bytes, so 100 bytes run out among the
        // parameters and the write fails part of the way through. The inner scope lifts the limit
        // before the checks.
        ScopedFileSizeLimit fullDisk (100);
        EXPECT_FALSE (presets.saveUserPreset ("Keep"));
    }

    EXPECT_EQ (presetFile ("Keep").loadFileAsString(), oldText);
    EXPECT_EQ (everythingOnDisk(), onDisk);
    expectCurrent (presets.factory()[3].name, false);
}

TEST_F (UserPresetTest, InterruptedWriteNeitherReplacesNorListsItsTemporaryFile)
{
    ASSERT_TRUE (presets.saveUserPreset ("Keep"));
    const auto target = presetFile ("Keep");
    const auto oldText = target.loadFileAsString();
    const auto onDisk = everythingOnDisk();

    const auto stopHalfWay = [&] (juce::OutputStream& out)
    {
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<PARAMS>\r\n";
        // Without the flush the text could still sit in the stream's buffer, and the folder would
        // not show what a half-written save looks like.
        out.flush();

        // What a crash at this moment would leave behind.
        const auto files = folder().findChildFiles (juce::File::findFiles, false, "*");
        // The two files are the old preset and the temporary one. The temporary file must not
        // match the preset extension, or it would appear in the preset list.
        EXPECT_EQ (files.size(), 2);
        for (const auto& f : files)
            EXPECT_TRUE (f == target || ! f.getFileName().matchesWildcard ("*.ksdly", true)) << f.getFileName();
        EXPECT_EQ (target.loadFileAsString(), oldText);
        EXPECT_EQ (presets.getUserPresetNames(), juce::StringArray { "Keep" });
        // Returning false tells the writer that the content is incomplete: it must report failure,
        // keep the target and remove its temporary file.
        return false;
    };

    const auto written = writeFileSafely (target, stopHalfWay);
    EXPECT_FALSE (written);
    EXPECT_EQ (target.loadFileAsString(), oldText);
    EXPECT_EQ (everythingOnDisk(), onDisk);
}

//==============================================================================
TEST_F (UserPresetTest, DeleteRemovesOnlyTheCurrentUserPresetAndNamesTheSettingsCustom)
{
    ASSERT_TRUE (presets.saveUserPreset ("Gone"));
    ASSERT_TRUE (presets.saveUserPreset ("Stays"));
    // Saving "Stays" made it the current preset, so "Gone" has to be loaded to become the one that
    // is deleted.
    ASSERT_TRUE (presets.loadUserPreset ("Gone"));

    EXPECT_TRUE (presets.deleteCurrentUserPreset());
    EXPECT_FALSE (presets.userPresetExists ("Gone"));
    EXPECT_EQ (presets.getUserPresetNames(), juce::StringArray { "Stays" });
    expectCurrent ("Custom", false);

    EXPECT_FALSE (presets.deleteCurrentUserPreset()) << "Custom has no file";
    presets.loadFactory (9);
    // A factory preset has no user file to remove, so the call is refused and the name stays.
    EXPECT_FALSE (presets.deleteCurrentUserPreset());
    expectCurrent ("Pad Wide", false);
    EXPECT_EQ (presets.getUserPresetNames(), juce::StringArray { "Stays" });
}

TEST_F (UserPresetTest, TwoInstancesShareTheFolder)
{
    // Created before the preset is saved, so its list must come from the folder when asked and not
    // from a copy made at construction.
    SorvaneProcessor otherInstance;
    changeEveryPresetSetting();
    ASSERT_TRUE (presets.saveUserPreset ("Shared"));

    EXPECT_EQ (otherInstance.presetManager.getUserPresetNames(), juce::StringArray { "Shared" });
    ASSERT_TRUE (otherInstance.presetManager.loadUserPreset ("Shared"));
    EXPECT_FLOAT_EQ (otherInstance.parameters.getRawParameterValue ("timeMs")->load(), get ("timeMs"));
}
} // namespace
