#pragma once

#include "FactoryPresets.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <vector>

// Applies presets to the parameter tree and keeps the current preset's name
// and origin in the tree's state, where the host's project saves them.
class PresetManager
{
public:
    explicit PresetManager (juce::AudioProcessorValueTreeState& parameterTree);

    // The shared factory table; the row index is the host program index.
    static const std::vector<FactoryPreset>& factory();

    // Writes every preset value as its own host-notified gesture. Names nothing.
    void applyPreset (bool sync, int division, float timeMs, int mode, float feedback, float tone, float hpf, float modDepth, float modRate, float saturation, float ducking, float mix, float outputDb, int duckSource, float duckAttack, float duckRelease, float duckSens);
    void applyPreset (const FactoryPreset& preset);

    void loadFactory (int index);
    void setCurrentName (const juce::String& name, bool isUser);

    juce::String getCurrentName() const;
    bool isCurrentUserPreset() const;

    const juce::File& getPresetFolder() const { return presetFolder; }

    // $XDG_CONFIG_HOME (or ~/.config)/Kestrune/Sorvane/Presets.
    static juce::File defaultPresetFolder();

    std::function<void (const juce::String& name, bool isUser)> onPresetChanged;

private:
    void setParameter (const char* parameterID, float realValue);

    juce::AudioProcessorValueTreeState& parameters;
    juce::File presetFolder;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetManager)
};

namespace PresetProperties
{
inline const juce::Identifier presetName { "presetName" };
inline const juce::Identifier isUserPreset { "isUserPreset" };
inline constexpr const char* defaultName = "Init";
} // namespace PresetProperties
