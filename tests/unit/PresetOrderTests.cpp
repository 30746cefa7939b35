/*
 * Pins down how preset names are sorted, first pair by pair and then for a whole folder. The pairs
 * go straight to the comparison, while the folder test creates real files in shuffled order and
 * reads them back as a list. The fixture switches to the environment's locale for each test and
 * restores the old one, so a comparison that depends on it would show.
 */
#include "NameListPrinting.h"
#include "state/PresetNameOrder.h"
#include "state/UserPresetFiles.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

// CTest runs these once more under LC_ALL=C and once under LC_ALL=C.UTF-8:
// the order must come out the same in every locale a host may have set.
namespace
{
// Takes the locale from the environment, as a host application does at start.
class HostLocale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Copied into a string, because a later setlocale call may overwrite the text behind the
        // returned pointer.
        previous = std::setlocale (LC_ALL, nullptr);
        std::setlocale (LC_ALL, "");
    }
    void TearDown() override { std::setlocale (LC_ALL, previous.c_str()); }

private:
    std::string previous;
};

// The literals hold UTF-8 bytes, which juce::String does not assume of a plain char pointer.
juce::String utf8 (const char* text) { return juce::String::fromUTF8 (text); }

struct OrderRule
{
    const char* rule;
    const char* first;
    const char* second;
};

// The long numbers exceed 64 bits, so they cannot be compared as integers. The tie rows need a
// strict order too, or equal-looking names could swap places between listings. The decomposed
// literal is split because the c of "cho" would otherwise be read as another hex digit.
const OrderRule orderRules[] = {
    { "numbers by value", "Bass 2", "Bass 10" },
    { "numbers by value, however long", "Take 99999999999999999999", "Take 100000000000000000000" },
    { "digits before letters", "9", "Bass" },
    { "a name before its longer self", "Bass", "Bass 2" },
    { "letter case is no reason to sort apart", "bass 3", "Bass 4" },
    { "a cedilla is no reason to sort apart", "Bass", "Ça va" },
    { "an accent is no reason to sort apart", "Dub", "Écho" },
    { "a decomposed accent neither", "Dub", "e\xcc\x81"
                                            "cho" },
    { "accented letters before the next letter", "Écho", "Zed" },
    { "ligatures spelt out", "Oeuf", "Œuvre" },
    { "sharp s spelt out", "Strasse 1", "Straße 2" },
    { "case in other alphabets", "дилей 1", "Дилей 2" },
    { "tie: upper case first", "Echo", "echo" },
    { "tie: plain letter first", "echo", "écho" },
    { "tie: leading zero first", "Bass 02", "Bass 2" },
};

using PresetOrder = HostLocale;

TEST_F (PresetOrder, FollowsEachRuleBothWays)
{
    for (const auto& r : orderRules)
    {
        EXPECT_LT (PresetNameOrder::compare (utf8 (r.first), utf8 (r.second)), 0) << r.rule << ": " << r.first << " / " << r.second;
        EXPECT_GT (PresetNameOrder::compare (utf8 (r.second), utf8 (r.first)), 0) << r.rule << ": " << r.second << " / " << r.first;
    }
}

TEST_F (PresetOrder, FolderListingIsOneFixedOrderWhateverTheFilesWereCreatedIn)
{
    const char* const expected[] = {
        "9", "Ångström", "BASS", "Bass", "bass", "Bass 02", "Bass 2", "Bass 10", "Ça va", "Delay 20 ms", "Delay 100 ms", "Echo", "echo", "e\xcc\x81"
                                                                                                                                         "cho",
        "Écho",
        "Œuvre",
        "Oeuvre 2",
        "Straße",
        "Strasse 1",
        "Zed",
        "Дилей",
        "дилей 2",
        "日本語ディレイ 3"
    };
    juce::StringArray expectedNames;
    for (const auto* name : expected)
        expectedNames.add (utf8 (name));

    for (const auto seed : { 1, 2, 3 })
    {
        juce::TemporaryFile folder;
        folder.getFile().createDirectory();
        auto creationOrder = expectedNames;
        // Fixed seeds give the same shuffles in every run, so a failure can be repeated.
        juce::Random random (seed);
        for (int i = creationOrder.size() - 1; i > 0; --i)
            creationOrder.strings.swap (i, random.nextInt (i + 1));
        for (const auto& name : creationOrder)
            ASSERT_TRUE (folder.getFile().getChildFile (name + UserPresetFiles::extension).create().wasOk()) << name;

        EXPECT_EQ (UserPresetFiles::listNames (folder.getFile()), expectedNames) << "created in order " << creationOrder.joinIntoString (", ");
        // The folder is not empty, and TemporaryFile's own cleanup does not delete recursively.
        folder.getFile().deleteRecursively();
    }
}
} // namespace
