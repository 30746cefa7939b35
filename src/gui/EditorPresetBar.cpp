#include "gui/PluginEditor.h"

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

void SorvaneEditor::refreshPresetList()
{
    presetBox.clear (juce::dontSendNotification);

    presetBox.addSectionHeading ("FACTORY");
    const auto& factory = PresetManager::factory();
    for (size_t row = 0; row < factory.size(); ++row)
        presetBox.addItem (factory[row].name, (int) row + 1);

    const auto userNames = processorRef.presetManager.getUserPresetNames();
    if (! userNames.isEmpty())
        presetBox.addSectionHeading ("USER");
    for (int j = 0; j < userNames.size(); ++j)
        presetBox.addItem (userNames[j], firstUserId + j);

    selectCurrentPresetInBox();
}

// Shows the preset the state names without loading anything. A user preset
// wins over a factory preset of the same name; an unknown name leaves the
// box on "Custom".
void SorvaneEditor::selectCurrentPresetInBox()
{
    const auto name = processorRef.presetManager.getCurrentName();

    const auto userIndex = processorRef.presetManager.getUserPresetNames().indexOf (name);
    if (userIndex >= 0)
    {
        presetBox.setSelectedId (firstUserId + userIndex, juce::dontSendNotification);
        return;
    }

    presetBox.setSelectedId (PresetManager::findFactoryIndex (name) + 1, juce::dontSendNotification);
}

void SorvaneEditor::onPresetBoxChanged()
{
    hideSaveEditor();
    idleDeleteButton();

    const auto id = presetBox.getSelectedId();
    if (id < 1)
        return;

    if (id <= lastFactoryId)
        processorRef.presetManager.loadFactory (id - 1);
    else
        processorRef.presetManager.loadUserPreset (presetBox.getText());

    updateKnobTexts();
    updateSyncDependentUI();
    updateDuckUI();
}

// Steps through the items (headings skipped), wrapping at both ends. From
// "Custom", ">" goes to the first item and "<" to the last.
void SorvaneEditor::stepPreset (int delta)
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
void SorvaneEditor::onSaveClicked()
{
    if (presetNameEditor.isVisible())
    {
        commitSave();
        return;
    }

    presetBox.hidePopup();

    // Offering the current user preset's name makes OK overwrite it.
    const auto name = processorRef.presetManager.getCurrentName();
    presetNameEditor.setBounds (presetBox.getBounds());
    presetNameEditor.setText (processorRef.presetManager.userPresetExists (name) ? name : defaultSaveName, juce::dontSendNotification);
    presetNameEditor.setVisible (true);
    presetNameEditor.toFront (true);
    presetNameEditor.grabKeyboardFocus();
    presetNameEditor.selectAll();
    saveButton.setButtonText ("OK");
}

void SorvaneEditor::hideSaveEditor()
{
    presetNameEditor.setVisible (false);
    saveButton.setButtonText ("SAVE");
}

void SorvaneEditor::commitSave()
{
    const auto typed = presetNameEditor.getText();
    hideSaveEditor();

    // A refused name or a failed write leaves everything as it was.
    if (processorRef.presetManager.saveUserPreset (typed))
        refreshPresetList();
}

//==============================================================================
// Deleting takes two clicks; with no preset file to delete the button says
// so for a moment instead.
void SorvaneEditor::onDeleteClicked()
{
    auto& presets = processorRef.presetManager;

    if (! presets.userPresetExists (presets.getCurrentName()))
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

    presets.deleteCurrentUserPreset();
    idleDeleteButton();
    refreshPresetList();
}

void SorvaneEditor::idleDeleteButton()
{
    deleteArmed = false;
    deleteCountdown = 0;
    deleteButton.setEnabled (true);
    deleteButton.setButtonText ("DELETE");
}

// The defaults are the first factory preset's values; bypass stays as it is.
void SorvaneEditor::resetAllToDefaults()
{
    processorRef.presetManager.loadFactory (0);
    selectCurrentPresetInBox();
}
