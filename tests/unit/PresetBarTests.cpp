/*
 * Drives the editor's preset bar through its own controls and compares what the box shows, what
 * the preset manager holds and which files lie in the preset folder. The fixture stops the
 * editor's timer, so countdowns and the box's catching up are moved on by the tests' own ticks.
 * User presets are told apart by their feedback value, set before the save and read back after a
 * load. In the box, factory rows have ids from 1 and user presets from 1001, while 0 means that no
 * item is selected. A second fixture puts the same editor on the desktop for the tests that need
 * real keyboard focus.
 */
#include "WindowTestSupport.h"

#include "EditorFixture.h"
#include "NameListPrinting.h"

namespace
{
// Name of factory row 0, the box's item 1, which a fresh editor shows and RESET returns to.
const char* const kInitName = "Init (Dotted 1/8)";

// The preset bar as the user meets it: clicks, picks in the box, keys in the
// name editor, timer ticks, and real files in a fresh preset folder.
class PresetBar : public EditorFixture
{
protected:
    // The tests tick the countdowns themselves.
    PresetBar() { editor.stopTimer(); }

    // triggerClick only posts the click as a message, so the button's handler has not run until
    // the queue is delivered.
    static void click (juce::Button& button)
    {
        button.triggerClick();
        deliverMessages();
    }

    // Hands the key straight to the name editor, so neither a window nor focus is needed. JUCE's
    // text editor reports return and escape through posted messages, hence the delivery before the
    // caller checks anything.
    void press (int keyCode)
    {
        part<juce::TextEditor> ("presetNameEditor").keyPressed (juce::KeyPress (keyCode));
        deliverMessages();
    }

    // Typing replaces the selection, as it does under the keyboard.
    void type (const juce::String& text) { part<juce::TextEditor> ("presetNameEditor").insertTextAtCaret (text); }

    // The synchronous notification runs the box's change handler before this returns, so a test
    // can check the loaded preset on the next line.
    void pick (int itemId) { part<juce::ComboBox> ("presetBox").setSelectedId (itemId, juce::sendNotificationSync); }

    // Every row of the box's list: headings in brackets, items with their ids.
    static juce::StringArray listing (juce::ComboBox& box)
    {
        juce::StringArray rows;
        // Walks the box's menu instead of its items by index, because the box does not count
        // headings among its items and they would be missing from the list.
        for (juce::PopupMenu::MenuItemIterator item (*box.getRootMenu()); item.next();)
            rows.add (item.getItem().isSectionHeader ? "[" + item.getItem().text + "]"
                                                     : item.getItem().text + " #" + juce::String (item.getItem().itemID));
        return rows;
    }

    // The whole list as it stands without user presets: row 0 reads "Init (Dotted 1/8) #1" and row
    // 23 "Kick SC M/S #24". Tests append the user part they expect.
    static juce::StringArray factoryListing()
    {
        juce::StringArray rows { "[FACTORY]" };
        const auto& factory = PresetManager::factory();
        for (size_t row = 0; row < factory.size(); ++row)
            rows.add (juce::String (factory[row].name) + " #" + juce::String ((int) row + 1));
        return rows;
    }

    // An empty box displays its placeholder, so that text counts as shown too. Without this, a box
    // with no item selected could read as blank although the user sees a word there.
    static juce::String shownPreset (juce::ComboBox& box)
    {
        return box.getText().isEmpty() ? box.getTextWhenNothingSelected() : box.getText();
    }

    juce::String shownPreset() { return shownPreset (part<juce::ComboBox> ("presetBox")); }

    ::PresetBar& bar() { return part<::PresetBar> ("presetBar"); }

    // A user preset saved with a feedback that tells it apart, as the bar saves it.
    void saveUserPreset (const juce::String& name, float feedback)
    {
        // Set before saving, because the save writes the parameters as they stand.
        setParameter (Param::feedback.id, feedback);
        // A failed assertion leaves this helper but not the test that called it, which then goes
        // on without the preset.
        ASSERT_TRUE (processor.presetManager.saveUserPreset (name));
        bar().refreshPresetList();
    }

    // Builds the path without looking at the disk, so it serves for files that must exist, files
    // that must not, and the target of a move.
    juce::File presetFile (const juce::String& name) const
    {
        return processor.presetManager.getPresetFolder().getChildFile (name + ".ksdly");
    }

    // Asks the manager and not the box. The user flag is part of the check because a user file can
    // carry a factory preset's name, so the name alone does not settle which one is current.
    void expectCurrent (const juce::String& name, bool isUser) const
    {
        EXPECT_EQ (processor.presetManager.getCurrentName(), name);
        EXPECT_EQ (processor.presetManager.isCurrentUserPreset(), isUser);
    }

    // The tests know three states of the button: idle is DELETE, enabled, 0 ticks; armed is SURE?,
    // enabled, counting down from 90; the refusal is FACTORY, disabled, not armed, counting down
    // from 45. Checking all four values at once catches a caption that changes without the state
    // behind it.
    void expectDeleteButton (const char* caption, bool enabled, bool armed, int countdown)
    {
        EXPECT_EQ (part<juce::TextButton> ("deleteButton").getButtonText(), caption);
        EXPECT_EQ (part<juce::TextButton> ("deleteButton").isEnabled(), enabled);
        EXPECT_EQ (bar().isDeleteArmed(), armed);
        EXPECT_EQ (bar().deleteTicksLeft(), countdown);
    }

    // The save button doubles as OK while the name editor is open, so a hidden editor with the
    // caption still on OK counts as a failure.
    void expectNameEditorClosed()
    {
        EXPECT_FALSE (part<juce::TextEditor> ("presetNameEditor").isVisible());
        EXPECT_EQ (part<juce::TextButton> ("saveButton").getButtonText(), "SAVE");
    }
};

//==============================================================================
TEST_F (PresetBar, FreshEditorShowsInitUnderTheFactoryHeadingAndNoUserHeading)
{
    // Comparing the complete list also proves that no [USER] heading stands there without presets
    // under it.
    EXPECT_EQ (listing (part<juce::ComboBox> ("presetBox")), factoryListing());
    EXPECT_EQ (part<juce::ComboBox> ("presetBox").getSelectedId(), 1);
    EXPECT_EQ (shownPreset(), kInitName);
}

TEST_F (PresetBar, UserPresetsFollowUnderTheirHeadingInNaturalOrder)
{
    // Saved in an order that differs from the expected one. Sorting has to ignore the case of
    // "take" and compare 2 with 10 as numbers.
    saveUserPreset ("Take 10", 10.0f);
    saveUserPreset ("take 2", 20.0f);
    saveUserPreset ("Alpha", 30.0f);

    auto expected = factoryListing();
    // User ids count the sorted positions from 1001, not the order of saving.
    expected.addArray ({ "[USER]", "Alpha #1001", "take 2 #1002", "Take 10 #1003" });
    EXPECT_EQ (listing (part<juce::ComboBox> ("presetBox")), expected);
    // Alpha was saved last and is therefore the current preset; sorted to the top, it has id 1001.
    EXPECT_EQ (part<juce::ComboBox> ("presetBox").getSelectedId(), 1001);
}

TEST_F (PresetBar, UserPresetOfTheCurrentNameIsShownBeforeTheFactoryPreset)
{
    // Only a file made by hand can carry a factory preset's name.
    saveUserPreset ("Copy", 50.0f);
    ASSERT_TRUE (presetFile ("Copy").moveFileTo (presetFile ("Pad Wide")));
    // Row 9 is "Pad Wide" with box id 10, so the current name now matches two items. The selection
    // has to land on 1001 even though the factory row was loaded.
    processor.presetManager.loadFactory (9);
    bar().refreshPresetList();

    EXPECT_EQ (part<juce::ComboBox> ("presetBox").getSelectedId(), 1001);
    EXPECT_EQ (shownPreset(), "Pad Wide");
}

// The box shows what the state names, whoever changed it, by the next tick.
TEST_F (PresetBar, BoxFollowsTheStatesPresetWhateverChangedIt)
{
    saveUserPreset ("Mine", 42.0f);
    const auto& factory = PresetManager::factory();

    // A host changes the program without going through the bar, so the box is given a tick to
    // notice.
    processor.setCurrentProgram (5);
    tick();
    EXPECT_EQ (shownPreset(), factory[5].name) << "host program change";

    juce::MemoryBlock savedWithRow9;
    processor.setCurrentProgram (9);
    processor.getStateInformation (savedWithRow9);
    // Moves the box to another row first, so that the restore has to bring row 9 back rather than
    // find it still shown.
    processor.setCurrentProgram (2);
    tick();
    processor.setStateInformation (savedWithRow9.getData(), (int) savedWithRow9.getSize());
    tick();
    EXPECT_EQ (shownPreset(), factory[9].name) << "state restore";

    ASSERT_TRUE (processor.presetManager.loadUserPreset ("Mine"));
    tick();
    EXPECT_EQ (part<juce::ComboBox> ("presetBox").getSelectedId(), 1001) << "user preset loaded elsewhere";
}

//==============================================================================
TEST_F (PresetBar, StepButtonsLoadTheNextOrPreviousItemAndWrapAround)
{
    saveUserPreset ("A1", 11.0f);
    saveUserPreset ("B2", 22.0f);

    struct Case
    {
        const char* what;
        int startId; // 0: "Custom"
        int step;
        int expectedId;
        const char* expectedName;
        float expectedFeedback;
    };
    // The ids have a gap between 24 and 1001, so a step has to go by position in the list: one on
    // from 24 is 1001, and one on from 1002 is 1 again. Custom has no position, so > starts at the
    // first item and < at the last.
    const Case cases[] = {
        { "> from the last user preset", 1002, +1, 1, kInitName, 35.0f },
        { "< from the first factory preset", 1, -1, 1002, "B2", 22.0f },
        { "> from Custom", 0, +1, 1, kInitName, 35.0f },
        { "< from Custom", 0, -1, 1002, "B2", 22.0f },
        { "> over the USER heading", 24, +1, 1001, "A1", 11.0f },
        { "< over the USER heading", 1001, -1, 24, "Kick SC M/S", 55.0f },
        { "> within the factory presets", 1, +1, 2, "Trance Lead Dotted", 42.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Moves the box without loading anything, so the manager still holds the preset of the
        // case before. In the step from 24 that is B2, and a step counted from there would end on
        // 1 instead of 1001.
        part<juce::ComboBox> ("presetBox").setSelectedId (c.startId, juce::dontSendNotification);
        // No preset in these cases has a feedback of 99, so the expected value can only come from
        // a load.
        setParameter (Param::feedback.id, 99.0f);

        click (c.step > 0 ? part<juce::TextButton> ("nextPresetButton") : part<juce::TextButton> ("prevPresetButton"));

        EXPECT_EQ (part<juce::ComboBox> ("presetBox").getSelectedId(), c.expectedId);
        EXPECT_EQ (shownPreset(), c.expectedName);
        EXPECT_EQ (processor.presetManager.getCurrentName(), c.expectedName);
        EXPECT_FLOAT_EQ (parameterValue (Param::feedback.id), c.expectedFeedback);
    }
}

//==============================================================================
TEST_F (PresetBar, TheEditedMarkShowsWhileTheSettingsDifferFromThePreset)
{
    auto& mark = part<juce::Label> ("editedMark");
    // Makes the change, lets one tick pass and only then reads the mark, so each check sees the
    // bar after its regular update.
    const auto markAfter = [&] (std::function<void()> change)
    {
        change();
        tick();
        return mark.isVisible();
    };

    click (part<juce::Button> ("nextPresetButton"));
    const auto loaded = processor.presetManager.getCurrentName();
    // The value as loaded, kept so that the edit below can be undone exactly.
    const auto feedback = parameterValue (Param::feedback.id);
    EXPECT_FALSE (markAfter ([] {})) << "a preset just loaded";

    EXPECT_TRUE (markAfter ([&]
                            { setParameter (Param::feedback.id, feedback + 10.0f); }))
        << "an edit, or a host's automation";
    EXPECT_FALSE (markAfter ([&]
                             { setParameter (Param::feedback.id, feedback); }))
        << "the preset's value back";
    EXPECT_FALSE (markAfter ([&]
                             { setParameter (Param::bypass.id, 1.0f); }))
        << "bypass is no edit";

    // Mix is moved off the loaded preset before the save. The mark must then clear because the
    // saved settings are the new reference, not because the old values came back.
    setParameter (Param::mix.id, 77.0f);
    saveUserPreset ("Mine", 12.0f);
    EXPECT_FALSE (markAfter ([] {})) << "saved as a preset of its own";
    EXPECT_TRUE (markAfter ([&]
                            { setParameter (Param::mix.id, 50.0f); }))
        << "a user preset edited";

    EXPECT_FALSE (markAfter ([&]
                             { click (part<juce::Button> ("resetButton")); }))
        << "RESET gives the defaults";
    // Edits again after RESET, so the mark is showing before the program change has to clear it.
    EXPECT_TRUE (markAfter ([&]
                            { setParameter (Param::tone.id, 999.0f); }));
    EXPECT_FALSE (markAfter ([&]
                             { processor.setCurrentProgram (3); }))
        << "a host's program";
    EXPECT_NE (processor.presetManager.getCurrentName(), loaded);
}

TEST_F (PresetBar, DeleteWithoutAUserPresetFileShowsFactoryDisabledFor45Ticks)
{
    saveUserPreset ("Keep", 50.0f);
    // Gone exists for the last case, which removes its file. Keep has to survive all the cases.
    saveUserPreset ("Gone", 60.0f);

    const std::pair<const char*, std::function<void()>> cases[] = {
        { "factory preset", [this]
          { processor.presetManager.loadFactory (9); } },
        { "Custom", [this]
          { processor.presetManager.setCurrentName ("Custom", false); } },
        { "user preset whose file was removed", [this]
          {
              // Made current first and deleted behind the manager's back, so the manager still
              // names a user preset that the folder no longer holds.
              processor.presetManager.setCurrentName ("Gone", true);
              presetFile ("Gone").deleteFile();
          } },
    };

    for (const auto& [what, makeCurrent] : cases)
    {
        SCOPED_TRACE (what);
        makeCurrent();

        click (part<juce::TextButton> ("deleteButton"));
        expectDeleteButton ("FACTORY", false, false, 45);
        // The second click meets a disabled button: it must neither arm the deletion nor change
        // the countdown.
        click (part<juce::TextButton> ("deleteButton"));
        expectDeleteButton ("FACTORY", false, false, 45);

        // 44 of the 45 ticks leave one, with the button still disabled; the next tick returns it
        // to DELETE.
        tick (44);
        expectDeleteButton ("FACTORY", false, false, 1);
        tick();
        expectDeleteButton ("DELETE", true, false, 0);
        EXPECT_TRUE (presetFile ("Keep").existsAsFile());
    }
}

TEST_F (PresetBar, DeleteOnAUserPresetAsksSureThenDeletesItAndShowsCustom)
{
    saveUserPreset ("Other", 40.0f);
    // Saved last, so Mine is the current preset and the one that the two clicks are about.
    saveUserPreset ("Mine", 50.0f);

    click (part<juce::TextButton> ("deleteButton"));
    expectDeleteButton ("SURE?", true, true, 90);
    EXPECT_TRUE (presetFile ("Mine").existsAsFile());

    click (part<juce::TextButton> ("deleteButton"));
    expectDeleteButton ("DELETE", true, false, 0);
    EXPECT_FALSE (presetFile ("Mine").existsAsFile());
    EXPECT_TRUE (presetFile ("Other").existsAsFile());
    EXPECT_EQ (part<juce::ComboBox> ("presetBox").getSelectedId(), 0);
    EXPECT_EQ (shownPreset(), "Custom");
    expectCurrent ("Custom", false);

    auto expected = factoryListing();
    // While Mine was listed, Other came second with id 1002. It moves up to 1001 because the ids
    // are given out anew with the new list.
    expected.addArray ({ "[USER]", "Other #1001" });
    EXPECT_EQ (listing (part<juce::ComboBox> ("presetBox")), expected);
}

TEST_F (PresetBar, DeleteConfirmationDisarmsAfter90TicksAndThenAsksAgain)
{
    saveUserPreset ("Mine", 50.0f);

    click (part<juce::TextButton> ("deleteButton"));
    // One tick short of the 90, the question must still stand.
    tick (89);
    expectDeleteButton ("SURE?", true, true, 1);
    tick();
    expectDeleteButton ("DELETE", true, false, 0);

    // Once the question has lapsed, a click asks again with the full 90 ticks instead of deleting.
    click (part<juce::TextButton> ("deleteButton"));
    expectDeleteButton ("SURE?", true, true, 90);
    EXPECT_TRUE (presetFile ("Mine").existsAsFile());
}

TEST_F (PresetBar, PickingAPresetClosesTheNameEditorAndIdlesTheDeleteButton)
{
    saveUserPreset ("Mine", 50.0f);

    for (const auto* current : { "Mine", kInitName })
    {
        SCOPED_TRACE (current);
        pick (juce::String (current) == "Mine" ? 1001 : 1);
        click (part<juce::TextButton> ("deleteButton")); // "SURE?" on Mine, "FACTORY" on Init
        click (part<juce::TextButton> ("saveButton"));

        // Id 3 is row 2 and differs from both starting items, so the box reports a change. In the
        // first round the button is armed for Mine; left armed, its next click would apply to a
        // preset the user was never asked about.
        pick (3);
        expectNameEditorClosed();
        expectDeleteButton ("DELETE", true, false, 0);
        expectCurrent (PresetManager::factory()[2].name, false);
    }
    EXPECT_TRUE (presetFile ("Mine").existsAsFile());
}

//==============================================================================
TEST_F (PresetBar, SaveOpensTheNameEditorOverTheBoxWithASuggestedName)
{
    saveUserPreset ("Mine", 50.0f);

    // A factory preset leads to a neutral suggestion, a user preset to its own name, so that
    // confirming at once overwrites it.
    const std::pair<int, const char*> cases[] = { { 1, "My Preset" }, { 1001, "Mine" } };
    for (const auto& [currentId, suggested] : cases)
    {
        SCOPED_TRACE (suggested);
        pick (currentId);

        click (part<juce::TextButton> ("saveButton"));
        auto& nameEditor = part<juce::TextEditor> ("presetNameEditor");
        EXPECT_TRUE (nameEditor.isVisible());
        EXPECT_EQ (nameEditor.getBounds(), part<juce::ComboBox> ("presetBox").getBounds());
        // Siblings are painted in child order, so the higher index puts the name editor in front
        // of the box it covers.
        EXPECT_GT (bar().getIndexOfChildComponent (&nameEditor), bar().getIndexOfChildComponent (&part<juce::ComboBox> ("presetBox")));
        EXPECT_EQ (nameEditor.getText(), suggested);
        // With the whole suggestion selected, the first key typed replaces it.
        EXPECT_EQ (nameEditor.getHighlightedRegion(), juce::Range<int> (0, nameEditor.getTotalNumChars()));
        EXPECT_EQ (part<juce::TextButton> ("saveButton").getButtonText(), "OK");

        // Leaves without saving, so the next round finds the button on SAVE and the same list of
        // presets.
        press (juce::KeyPress::escapeKey);
    }
}

TEST_F (PresetBar, ReturnSavesUnderTheCleanedNameAndSelectsIt)
{
    struct Case
    {
        const char* typed;
        const char* savedAs; // nullptr: refused
    };
    // A factory name gets " (User)" added, which keeps the two apart in the list. Slash, question
    // mark and outer spaces are dropped, so " My/Preset? " ends as "MyPreset". Spaces alone leave
    // no name at all, and nothing is saved.
    const Case cases[] = {
        { "Night Drive", "Night Drive" },
        { "Pad Wide", "Pad Wide (User)" },
        { " My/Preset? ", "MyPreset" },
        { "   ", nullptr },
    };

    for (const auto& [typed, savedAs] : cases)
    {
        SCOPED_TRACE (typed);
        // Taken afresh in each round, since the rounds before have added presets of their own.
        const auto namesBefore = processor.presetManager.getUserPresetNames();
        const auto shownBefore = shownPreset();
        setParameter (Param::feedback.id, 77.0f);

        click (part<juce::TextButton> ("saveButton"));
        type (typed);
        press (juce::KeyPress::returnKey);
        expectNameEditorClosed();

        // A refused name closes the editor like an accepted one, but the list and the shown preset
        // stay as they were.
        if (savedAs == nullptr)
        {
            EXPECT_EQ (processor.presetManager.getUserPresetNames(), namesBefore);
            EXPECT_EQ (shownPreset(), shownBefore);
            continue;
        }

        EXPECT_TRUE (presetFile (savedAs).existsAsFile());
        EXPECT_EQ (shownPreset(), savedAs);
        EXPECT_GT (part<juce::ComboBox> ("presetBox").getSelectedId(), 1000);
        EXPECT_TRUE (listing (part<juce::ComboBox> ("presetBox")).contains ("[USER]"));
        expectCurrent (savedAs, true);
    }
}

TEST_F (PresetBar, OkOverwritesTheCurrentUserPreset)
{
    saveUserPreset ("Mine", 50.0f);
    setParameter (Param::feedback.id, 65.0f);

    // The first click opens the editor with "Mine" suggested, the second is the OK that accepts it
    // unchanged.
    click (part<juce::TextButton> ("saveButton"));
    click (part<juce::TextButton> ("saveButton"));
    expectNameEditorClosed();

    EXPECT_EQ (processor.presetManager.getUserPresetNames(), juce::StringArray { "Mine" });
    // The live feedback is 65 already, so the test goes to Init and back; the value then has to
    // come from the file. The detour also makes the second pick a change, as the box reports
    // nothing for an id it already shows.
    pick (1);
    pick (1001);
    EXPECT_FLOAT_EQ (parameterValue (Param::feedback.id), 65.0f);
}

TEST_F (PresetBar, EscapeClosesTheNameEditorWithoutWriting)
{
    click (part<juce::TextButton> ("saveButton"));
    type ("Unsaved");
    press (juce::KeyPress::escapeKey);

    expectNameEditorClosed();
    // Looks for files and folders at any depth, so a leftover of any kind would be noticed, not
    // just a preset file.
    EXPECT_TRUE (processor.presetManager.getPresetFolder().findChildFiles (juce::File::findFilesAndDirectories, true).isEmpty());
    EXPECT_EQ (shownPreset(), kInitName);
}

//==============================================================================
TEST_F (PresetBar, ResetRestoresTheDefaultsButKeepsBypassAndTheDeleteButton)
{
    setParameter (Param::bypass.id, 1.0f);
    setParameter (Param::sync.id, 0.0f);
    setParameter (Param::mode.id, 3.0f);
    setParameter (Param::duckSource.id, 1.0f);
    // Makes a user preset current, so that RESET has to change the name as well as the values.
    saveUserPreset ("Mine", 61.5f);
    click (part<juce::TextButton> ("deleteButton"));

    click (part<juce::TextButton> ("resetButton"));

    for (const auto* id : Param::ids)
    {
        if (juce::String (id) == Param::bypass.id)
            continue;
        // JUCE gives the default as a normalised 0 to 1 value, so it is converted to the
        // parameter's own range before the comparison.
        const auto* parameter = processor.parameters.getParameter (id);
        EXPECT_FLOAT_EQ (parameterValue (id), parameter->convertFrom0to1 (parameter->getDefaultValue())) << id;
    }
    EXPECT_EQ (parameterValue (Param::bypass.id), 1.0f);
    EXPECT_EQ (part<juce::ComboBox> ("presetBox").getSelectedId(), 1);
    expectCurrent (kInitName, false);
    // Unlike a pick, RESET leaves the button alone: still armed, and with no tick since the click
    // still at 90.
    expectDeleteButton ("SURE?", true, true, 90);
}

TEST_F (PresetBar, PickingAUserPresetLoadsItAndRefreshesTheKnobsAtOnce)
{
    // Sync decides which of the time and division knobs is enabled, and the duck source brings up
    // the status text. Both are saved away from Init's settings so that the pick has something
    // visible to change.
    setParameter (Param::sync.id, 0.0f);
    setParameter (Param::duckSource.id, 1.0f);
    setParameter (Param::mix.id, 47.3f);
    saveUserPreset ("Wide", 61.5f);
    pick (1);
    // Confirms that Init undid the screen state, or the checks after the next pick could pass on
    // what was left over.
    ASSERT_FALSE (knob ("timeKnob").slider.isEnabled());
    ASSERT_EQ (part<juce::Label> ("duckStatusLabel").getText(), "");

    // No timer tick in between: the pick itself brings the controls up to date.
    pick (1001);
    EXPECT_EQ (shownText (knob ("feedbackKnob").slider), "61.5 %");
    EXPECT_EQ (shownText (knob ("mixKnob").slider), "47.3 %");
    EXPECT_TRUE (knob ("timeKnob").slider.isEnabled());
    EXPECT_FALSE (knob ("divisionKnob").slider.isEnabled());
    EXPECT_EQ (part<juce::Label> ("duckStatusLabel").getText(), "NO SC INPUT");
    expectCurrent ("Wide", true);
}

TEST_F (PresetBar, PresetSavedInOneInstanceIsListedByAnotherAfterItsListIsRefreshed)
{
    // Declared before the editor that refers to it, so it is destroyed after that editor.
    SorvaneProcessor otherProcessor;
    SorvaneEditor otherEditor { otherProcessor, otherProcessor.editorContext() };
    otherEditor.stopTimer();
    auto& otherBox = EditorParts::find<juce::ComboBox> (otherEditor, "presetBox");

    setParameter (Param::feedback.id, 81.0f);
    click (part<juce::TextButton> ("saveButton"));
    type ("Shared");
    press (juce::KeyPress::returnKey);
    ASSERT_TRUE (presetFile ("Shared").existsAsFile());

    // The save reached the shared folder, but this box still has the list it read earlier.
    EXPECT_EQ (listing (otherBox), factoryListing());
    EditorParts::find<::PresetBar> (otherEditor, "presetBar").refreshPresetList();
    auto expected = factoryListing();
    expected.addArray ({ "[USER]", "Shared #1001" });
    EXPECT_EQ (listing (otherBox), expected);
    // A refresh changes the list and not the selection, because the second processor still holds
    // Init.
    EXPECT_EQ (shownPreset (otherBox), kInitName);

    otherBox.setSelectedId (1001, juce::sendNotificationSync);
    // The two processors share no parameters, so the 81 has travelled through the file.
    EXPECT_FLOAT_EQ (otherProcessor.parameters.getRawParameterValue (Param::feedback.id)->load(), 81.0f);
    EXPECT_EQ (otherProcessor.presetManager.getCurrentName(), "Shared");
}

//==============================================================================
// The name editor's focus, in a real window.
class PresetBarInAWindow : public PresetBar
{
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running, so a machine without usable windows
        // reports a skip and not a failure.
        if (const auto reason = WindowTest::whyNoWindows(); reason.isNotEmpty())
            GTEST_SKIP() << reason;

        editor.addToDesktop (0);
        editor.setVisible (true);
        // Focus starts on the box, so the name editor has to gain it before it can lose it.
        ASSERT_TRUE (WindowTest::focus (part<juce::ComboBox> ("presetBox")));
    }

    // Press, hold for a moment (what the press set off runs meanwhile), release.
    void mouseClick (juce::Component& target)
    {
        // The peer exists because SetUp put the editor on the desktop; without one there is
        // nothing to send mouse events to.
        auto* peer = editor.getPeer();
        ASSERT_NE (peer, nullptr);
        // The peer takes positions relative to the window, so the target's centre is converted
        // from its own coordinates to the editor's.
        const auto position = editor.getLocalPoint (&target, target.getLocalBounds().getCentre()).toFloat();
        const auto send = [&] (juce::ModifierKeys buttons)
        { peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, buttons, juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation, juce::Time::currentTimeMillis()); };

        // A move without buttons brings the pointer over the target before the press.
        send ({});
        send (juce::ModifierKeys::leftButtonModifier);
        // Running messages between press and release lets a focus change caused by the press take
        // effect before the click is complete, as with a real hand.
        deliverMessages (100);
        send ({});
        deliverMessages();
    }

    void openNameEditorAndType (const juce::String& name)
    {
        mouseClick (part<juce::TextButton> ("saveButton"));
        // The tests that follow are about losing the focus, so they mean nothing unless the editor
        // really has it.
        ASSERT_TRUE (WindowTest::focus (part<juce::TextEditor> ("presetNameEditor")));
        type (name);
    }
};

TEST_F (PresetBarInAWindow, ClickingOkSavesTheTypedName)
{
    openNameEditorAndType ("Clicked");
    EXPECT_EQ (part<juce::TextButton> ("saveButton").getButtonText(), "OK");

    // Pressing a button can take the focus from the name editor, and losing the focus closes it
    // without writing. The typed name has to be saved all the same.
    mouseClick (part<juce::TextButton> ("saveButton"));

    expectNameEditorClosed();
    EXPECT_TRUE (presetFile ("Clicked").existsAsFile());
    EXPECT_EQ (shownPreset(), "Clicked");
}

TEST_F (PresetBarInAWindow, LosingTheFocusClosesTheNameEditorWithoutWriting)
{
    openNameEditorAndType ("Abandoned");

    // Focus goes to a control other than the save button, so nothing here asks for a save.
    ASSERT_TRUE (WindowTest::focus (part<juce::ComboBox> ("modeBox")));
    deliverMessages();

    expectNameEditorClosed();
    EXPECT_FALSE (presetFile ("Abandoned").existsAsFile());
    EXPECT_EQ (shownPreset(), kInitName);
}
} // namespace
