#pragma once

#include "parameters/ParameterGestures.h"
#include "state/FactoryPresets.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <map>
#include <mutex>
#include <vector>

// Applies presets to the parameter tree and keeps the current preset's name
// and origin, which the host's project saves beside the parameter values.
//
// The name is kept here, not on the tree's root: host threads choose
// programs and restore states while the message thread flushes values into
// the tree, and JUCE's tree calls its listeners unguarded, so the live tree
// is left to the parameter tree's own locked flush and restore.
class PresetManager
{
public:
    // A preset's values reach the tree through the gestures' writer.
    PresetManager (juce::AudioProcessorValueTreeState& parameterTree, ParameterGestures& gestures);

    // The shared factory table; the row index is the host program index.
    static const std::vector<FactoryPreset>& factory();
    // The first row called exactly name, or -1.
    static int findFactoryIndex (const juce::String& name);

    void loadFactory (int index);
    void setCurrentName (const juce::String& name, bool isUser);

    juce::String getCurrentName() const;
    bool isCurrentUserPreset() const;

    // The current name and origin onto a copy of the tree's state, as a host
    // project stores them.
    void writeCurrentName (juce::ValueTree& state) const;
    // Takes the name and origin a restored state carries (a state without a
    // name reads as "Init") and removes them from it. Tells no one: a
    // restore is not a preset choice.
    void takeCurrentName (juce::ValueTree& restored);

    // User presets, by display name. Every instance shares the one folder.
    juce::StringArray getUserPresetNames() const;
    bool userPresetExists (const juce::String& displayName) const;
    // Saves the current settings under the name the user typed (trimmed, made
    // a legal file name, " (User)" added to a factory name), replacing a
    // preset of that name, and makes it current. False when the name is
    // refused or the write failed; the old file is then left as it was.
    bool saveUserPreset (const juce::String& typedText);
    // Loads every setting except bypass and makes the preset current. False,
    // with nothing changed, when the file is missing or not a preset.
    bool loadUserPreset (const juce::String& displayName);
    // Deletes the current preset's file, if it has one; the settings are then
    // called "Custom" even when the deletion failed. True when a file was deleted.
    bool deleteCurrentUserPreset();

    const juce::File& getPresetFolder() const { return presetFolder; }

    // What the preset of that name gives each parameter it sets, by ID: a
    // factory row or a user preset's file; nothing for other names ("Custom").
    std::map<juce::String, float> valuesOfPreset (const juce::String& name, bool isUser) const;
    // Whether any parameter but bypass holds another value than those give it.
    bool differsFrom (const std::map<juce::String, float>& presetValues) const;

    std::function<void (const juce::String& name, bool isUser)> onPresetChanged;

private:
    // Writes every preset value as its own host-notified gesture. Names nothing.
    void applyPreset (const FactoryPreset& preset);
    static juce::String userPresetNameFor (const juce::String& typedText);
    juce::File userPresetFile (const juce::String& displayName) const;
    void keepCurrentBypass (juce::ValueTree& loadedState) const;

    void storeCurrentName (const juce::String& name, bool isUser);

    juce::AudioProcessorValueTreeState& parameters;
    ParameterGestures& gestures;
    juce::File presetFolder;

    // Any thread may choose a preset or restore a state while the editor reads.
    mutable std::mutex currentLock;
    juce::String currentName;
    bool currentIsUser = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetManager)
};

namespace PresetNames
{
// What readers call a state that has no stored preset name. No factory
// preset has this name: a new instance starts as "Init (Dotted 1/8)".
inline constexpr const char* noneStored = "Init";
// Settings that no longer belong to a preset.
inline constexpr const char* custom = "Custom";
} // namespace PresetNames
