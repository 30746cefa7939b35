#pragma once

#include "state/PresetManager.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <map>
#include <optional>

// The row at the top of the editor that picks, steps through, saves, deletes
// and resets presets. The box follows the preset the state names, whatever
// changed it: the bar itself, a host program change or a restored state.
class PresetBar : public juce::Component
{
public:
    explicit PresetBar (PresetManager& presets);

    void resized() override;

    // One tick of the editor's refresh: runs the delete button's countdown
    // and shows the current preset when the state names another.
    void tick();

    // Lists the factory and user presets again and shows the current one.
    void refreshPresetList();

    bool isDeleteArmed() const { return deleteArmed; }
    int deleteTicksLeft() const { return deleteCountdown; }

    // The controls that take the keyboard, in reading order.
    std::vector<juce::Component*> keyboardControls();

    // Called after the bar loaded a preset, so the controls can show it.
    std::function<void()> onPresetLoaded;

private:
    void selectCurrentPresetInBox();
    void onPresetBoxChanged();
    void stepPreset (int delta);
    void onSaveClicked();
    void commitSave();
    void hideSaveEditor();
    void onDeleteClicked();
    void idleDeleteButton();
    void resetAllToDefaults();
    void setUpNameEditor();
    void setUpEditedMark();
    void refreshEditedMark();

    PresetManager& presetManager;

    juce::ComboBox presetBox;
    juce::TextButton prevPresetButton { "<" };
    juce::TextButton nextPresetButton { ">" };
    juce::TextButton saveButton { "SAVE" };
    juce::TextButton deleteButton { "DELETE" };
    juce::TextButton resetButton { "RESET" };
    juce::TextEditor presetNameEditor;
    juce::Label editedMark;

    // The preset the mark compares with, and what it gives each parameter.
    std::optional<std::pair<juce::String, bool>> markedPreset;
    std::map<juce::String, float> markedPresetValues;

    int deleteCountdown = 0;
    bool deleteArmed = false;

    // The state's preset name when the box was last set from it.
    juce::String shownName;
};
