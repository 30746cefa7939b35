#include "PluginEditor.h"

void SorvaneEditor::refreshPresetList()
{
    presetBox.clear (juce::dontSendNotification);

    presetBox.addSectionHeading ("FACTORY");
    const auto& factory = PresetManager::factory();
    for (size_t row = 0; row < factory.size(); ++row)
        presetBox.addItem (factory[row].name, (int) row + 1);

    selectCurrentPresetInBox();
}

// Shows the preset the state names without loading anything; an unknown
// name leaves the box on "Custom".
void SorvaneEditor::selectCurrentPresetInBox()
{
    const auto name = processorRef.presetManager.getCurrentName();
    const auto& factory = PresetManager::factory();

    for (size_t row = 0; row < factory.size(); ++row)
    {
        if (name == factory[row].name)
        {
            presetBox.setSelectedId ((int) row + 1, juce::dontSendNotification);
            return;
        }
    }

    presetBox.setSelectedId (0, juce::dontSendNotification);
}
