#include "gui/PresetBar.h"

#include "parameters/ControlHints.h"

#include "gui/KstLookAndFeel.h"

namespace
{
// Item ids: factory row r is r + 1, user preset j is firstUserId + j.
constexpr int firstUserId = 1001;
constexpr int lastFactoryId = firstUserId - 1;

// At 30 ticks a second: the "FACTORY" notice shows for 1.5 s, "SURE?" waits 3 s.
constexpr int factoryNoticeTicks = 45;
constexpr int deleteConfirmTicks = 90;

const juce::String defaultSaveName { "My Preset" };
} // namespace

PresetBar::PresetBar (PresetManager& presets)
    : presetManager (presets)
{
    presetBox.setComponentID ("presetBox");
    prevPresetButton.setComponentID ("prevPresetButton");
    nextPresetButton.setComponentID ("nextPresetButton");
    saveButton.setComponentID ("saveButton");
    deleteButton.setComponentID ("deleteButton");
    resetButton.setComponentID ("resetButton");

    presetBox.setTooltip (ControlHints::hintFor (ControlHints::presetList));
    prevPresetButton.setTooltip (ControlHints::hintFor (ControlHints::previousPreset));
    nextPresetButton.setTooltip (ControlHints::hintFor (ControlHints::nextPreset));
    saveButton.setTooltip (ControlHints::hintFor (ControlHints::savePreset));
    deleteButton.setTooltip (ControlHints::hintFor (ControlHints::deletePreset));
    resetButton.setTooltip (ControlHints::hintFor (ControlHints::resetAll));

    presetBox.setTextWhenNothingSelected (PresetNames::custom);
    presetBox.onChange = [this]
    { onPresetBoxChanged(); };
    prevPresetButton.onClick = [this]
    { stepPreset (-1); };
    nextPresetButton.onClick = [this]
    { stepPreset (+1); };
    saveButton.onClick = [this]
    { onSaveClicked(); };
    deleteButton.onClick = [this]
    { onDeleteClicked(); };
    resetButton.onClick = [this]
    { resetAllToDefaults(); };
    // A click on OK must not take the focus from the name editor: losing it
    // closes the editor before the click arrives, and nothing would be saved.
    saveButton.setMouseClickGrabsKeyboardFocus (false);

    for (auto* component : std::initializer_list<juce::Component*> { &presetBox, &prevPresetButton, &nextPresetButton, &saveButton, &deleteButton, &resetButton })
        addAndMakeVisible (component);

    setUpNameEditor();
    setUpEditedMark();
    refreshPresetList();
}

void PresetBar::setUpEditedMark()
{
    editedMark.setComponentID ("editedMark");
    editedMark.setText ("EDITED", juce::dontSendNotification);
    editedMark.setFont (Kst::makeFont (10.0f, true, 0.12f));
    editedMark.setJustificationType (juce::Justification::centredRight);
    editedMark.setColour (juce::Label::textColourId, Kst::Col::gold);
    editedMark.setInterceptsMouseClicks (false, false);
    addChildComponent (editedMark);
}

// Shown while any setting but bypass differs from what the current preset
// gives it, whatever changed it; a value brought back clears it again.
void PresetBar::refreshEditedMark()
{
    const auto name = presetManager.getCurrentName();
    const auto isUser = presetManager.isCurrentUserPreset();
    if (! markedPreset || markedPreset->first != name || markedPreset->second != isUser)
    {
        markedPreset = std::make_pair (name, isUser);
        markedPresetValues = presetManager.valuesOfPreset (name, isUser);
    }

    editedMark.setVisible (! presetNameEditor.isVisible() && presetManager.differsFrom (markedPresetValues));
}

void PresetBar::setUpNameEditor()
{
    presetNameEditor.setComponentID ("presetNameEditor");
    presetNameEditor.setFont (Kst::makeFont (14.0f, true, 0.0f));
    presetNameEditor.setJustification (juce::Justification::centredLeft);
    presetNameEditor.setSelectAllWhenFocused (true);
    presetNameEditor.setTextToShowWhenEmpty ("Preset name...", Kst::Col::metalDark.withAlpha (0.6f));
    presetNameEditor.setInputRestrictions (40);
    presetNameEditor.onReturnKey = [this]
    { commitSave(); };
    presetNameEditor.onEscapeKey = [this]
    { hideSaveEditor(); };
    presetNameEditor.onFocusLost = [this]
    { hideSaveEditor(); };

    // Added after the preset box, so it covers the box when shown.
    addChildComponent (presetNameEditor);
}

void PresetBar::resized()
{
    auto bar = getLocalBounds();
    resetButton.setBounds (bar.removeFromRight (72));
    bar.removeFromRight (6);
    deleteButton.setBounds (bar.removeFromRight (72));
    bar.removeFromRight (6);
    saveButton.setBounds (bar.removeFromRight (72));
    bar.removeFromRight (12);
    prevPresetButton.setBounds (bar.removeFromLeft (34));
    nextPresetButton.setBounds (bar.removeFromRight (34));
    presetBox.setBounds (bar.reduced (6, 0));
    presetNameEditor.setBounds (presetBox.getBounds());
    // Inside the box, left of its arrow.
    editedMark.setBounds (presetBox.getBounds().removeFromRight (96).withTrimmedRight (30).reduced (0, 7));
}

std::vector<juce::Component*> PresetBar::keyboardControls()
{
    return { &prevPresetButton, &presetBox, &nextPresetButton, &saveButton, &deleteButton, &resetButton };
}

void PresetBar::tick()
{
    if (presetManager.getCurrentName() != shownName)
        selectCurrentPresetInBox();
    refreshEditedMark();

    if (deleteCountdown <= 0)
        return;

    if (--deleteCountdown > 0)
        return;

    idleDeleteButton();
}

void PresetBar::refreshPresetList()
{
    presetBox.clear (juce::dontSendNotification);

    presetBox.addSectionHeading ("FACTORY");
    const auto& factory = PresetManager::factory();
    for (size_t row = 0; row < factory.size(); ++row)
        presetBox.addItem (factory[row].name, (int) row + 1);

    const auto userNames = presetManager.getUserPresetNames();
    if (! userNames.isEmpty())
        presetBox.addSectionHeading ("USER");
    for (int j = 0; j < userNames.size(); ++j)
        presetBox.addItem (userNames[j], firstUserId + j);

    selectCurrentPresetInBox();
}

// Shows the preset the state names without loading anything. A user preset
// wins over a factory preset of the same name; an unknown name leaves the
// box on "Custom".
void PresetBar::selectCurrentPresetInBox()
{
    const auto name = presetManager.getCurrentName();
    shownName = name;

    const auto userIndex = presetManager.getUserPresetNames().indexOf (name);
    if (userIndex >= 0)
    {
        presetBox.setSelectedId (firstUserId + userIndex, juce::dontSendNotification);
        return;
    }

    presetBox.setSelectedId (PresetManager::findFactoryIndex (name) + 1, juce::dontSendNotification);
}

void PresetBar::onPresetBoxChanged()
{
    hideSaveEditor();
    idleDeleteButton();

    const auto id = presetBox.getSelectedId();
    if (id < 1)
        return;

    if (id <= lastFactoryId)
        presetManager.loadFactory (id - 1);
    else
        presetManager.loadUserPreset (presetBox.getText());

    if (onPresetLoaded != nullptr)
        onPresetLoaded();
}

// Steps through the items (headings skipped), wrapping at both ends. From
// "Custom", ">" goes to the first item and "<" to the last.
void PresetBar::stepPreset (int delta)
{
    const auto count = presetBox.getNumItems();
    if (count == 0)
        return;

    auto index = presetBox.getSelectedItemIndex();
    if (index < 0)
        index = delta > 0 ? -1 : 0;

    for (int tries = 0; tries < count; ++tries)
    {
        index = (index + delta + count) % count;
        if (presetBox.getItemId (index) > 0)
        {
            presetBox.setSelectedItemIndex (index, juce::sendNotificationSync);
            return;
        }
    }
}

//==============================================================================
void PresetBar::onSaveClicked()
{
    if (presetNameEditor.isVisible())
    {
        commitSave();
        return;
    }

    presetBox.hidePopup();

    // Offering the current user preset's name makes OK overwrite it.
    const auto name = presetManager.getCurrentName();
    presetNameEditor.setBounds (presetBox.getBounds());
    presetNameEditor.setText (presetManager.userPresetExists (name) ? name : defaultSaveName, juce::dontSendNotification);
    presetNameEditor.setVisible (true);
    presetNameEditor.toFront (true);
    presetNameEditor.grabKeyboardFocus();
    presetNameEditor.selectAll();
    saveButton.setButtonText ("OK");
}

void PresetBar::hideSaveEditor()
{
    presetNameEditor.setVisible (false);
    saveButton.setButtonText ("SAVE");
}

void PresetBar::commitSave()
{
    const auto typed = presetNameEditor.getText();
    hideSaveEditor();

    // A refused name or a failed write leaves everything as it was.
    if (presetManager.saveUserPreset (typed))
    {
        // The file may have had other values under the same name.
        markedPreset.reset();
        refreshPresetList();
    }
}

//==============================================================================
// Deleting takes two clicks; with no preset file to delete the button says
// so for a moment instead.
void PresetBar::onDeleteClicked()
{
    if (! presetManager.userPresetExists (presetManager.getCurrentName()))
    {
        deleteButton.setButtonText ("FACTORY");
        deleteButton.setEnabled (false);
        deleteArmed = false;
        deleteCountdown = factoryNoticeTicks;
        return;
    }

    if (! deleteArmed)
    {
        deleteArmed = true;
        deleteCountdown = deleteConfirmTicks;
        deleteButton.setButtonText ("SURE?");
        return;
    }

    presetManager.deleteCurrentUserPreset();
    idleDeleteButton();
    refreshPresetList();
}

void PresetBar::idleDeleteButton()
{
    deleteArmed = false;
    deleteCountdown = 0;
    deleteButton.setEnabled (true);
    deleteButton.setButtonText ("DELETE");
}

// The defaults are the first factory preset's values; bypass stays as it is.
void PresetBar::resetAllToDefaults()
{
    presetManager.loadFactory (0);
    selectCurrentPresetInBox();
}
