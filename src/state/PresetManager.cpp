/*
 * Moves presets between the factory table, the user's files and the parameter tree, and tracks
 * which one is current. Factory rows go through the gesture writer, while a user file replaces the
 * tree's whole state after its bypass and values have been adjusted. Both paths end in
 * setCurrentName, which stores the name under the lock and then calls the listener. Project saving
 * and restoring exchange the name through writeCurrentName and takeCurrentName, which call no
 * listener.
 */
#include "state/PresetManager.h"

#include "parameters/RawValues.h"
#include "state/RestoredValues.h"
#include "state/StateFormat.h"
#include "state/StateNames.h"
#include "state/UserPresetFiles.h"

#include <cmath>

PresetManager::PresetManager (juce::AudioProcessorValueTreeState& parameterTree, ParameterGestures& gestureWriter)
    : parameters (parameterTree),
      gestures (gestureWriter),
      presetFolder (UserPresetFiles::defaultFolder()),
      currentName (PresetNames::noneStored)
{
    // A folder that cannot be created just leaves the user list empty.
    presetFolder.createDirectory();
}

// Built on the first call and kept for the life of the program, so references to its rows stay
// valid. C++ guards the initialisation when several threads arrive at once.
const std::vector<FactoryPreset>& PresetManager::factory()
{
    static const std::vector<FactoryPreset> table = makeFactoryPresets();
    return table;
}

int PresetManager::findFactoryIndex (const juce::String& name)
{
    const auto& table = factory();
    for (size_t i = 0; i < table.size(); ++i)
        if (name == table[i].name)
            return (int) i;
    return -1;
}

void PresetManager::applyPreset (const FactoryPreset& preset)
{
    gestures.writeStep ({ std::begin (preset.values), std::end (preset.values) });
}

// An index outside the table is ignored, leaving values and name alone. The name follows the
// values, so onPresetChanged runs after the writer has been called.
void PresetManager::loadFactory (int index)
{
    const auto& table = factory();
    if (index < 0 || index >= (int) table.size())
        return;

    applyPreset (table[(size_t) index]);
    setCurrentName (table[(size_t) index].name, false);
}

// The lock is released before the callback runs on the caller's thread. The mutex is not
// recursive, so a callback that asks for getCurrentName() would deadlock if it were still held.
void PresetManager::setCurrentName (const juce::String& name, bool isUser)
{
    storeCurrentName (name, isUser);

    if (onPresetChanged)
        onPresetChanged (name, isUser);
}

void PresetManager::storeCurrentName (const juce::String& name, bool isUser)
{
    const std::lock_guard<std::mutex> lock (currentLock);
    currentName = name;
    currentIsUser = isUser;
}

juce::String PresetManager::getCurrentName() const
{
    const std::lock_guard<std::mutex> lock (currentLock);
    return currentName;
}

bool PresetManager::isCurrentUserPreset() const
{
    const std::lock_guard<std::mutex> lock (currentLock);
    return currentIsUser;
}

// One lock covers both properties, so the saved name and origin belong to the same choice. Calling
// the two getters in turn could mix two presets.
void PresetManager::writeCurrentName (juce::ValueTree& state) const
{
    const std::lock_guard<std::mutex> lock (currentLock);
    state.setProperty (StateNames::presetName, currentName, nullptr);
    state.setProperty (StateNames::isUserPreset, currentIsUser, nullptr);
}

void PresetManager::takeCurrentName (juce::ValueTree& restored)
{
    storeCurrentName (restored.getProperty (StateNames::presetName, PresetNames::noneStored).toString(),
                      restored.getProperty (StateNames::isUserPreset, false));
    restored.removeProperty (StateNames::presetName, nullptr);
    restored.removeProperty (StateNames::isUserPreset, nullptr);
}

//==============================================================================
juce::StringArray PresetManager::getUserPresetNames() const
{
    return UserPresetFiles::listNames (presetFolder);
}

bool PresetManager::userPresetExists (const juce::String& displayName) const
{
    return userPresetFile (displayName).existsAsFile();
}

juce::File PresetManager::userPresetFile (const juce::String& displayName) const
{
    return UserPresetFiles::fileFor (presetFolder, displayName);
}

// An empty result means the name is refused. If "A" is a factory row, the text becomes "A (User)";
// if that is a row too, nothing is left to offer and saveUserPreset returns false.
juce::String PresetManager::userPresetNameFor (const juce::String& typedText)
{
    auto name = UserPresetFiles::legalFileName (typedText.trim());

    // Factory presets cannot be overwritten; a user copy gets its own name.
    if (findFactoryIndex (name) >= 0)
        name << " (User)";

    if (findFactoryIndex (name) >= 0)
        return {};

    return name;
}

bool PresetManager::saveUserPreset (const juce::String& typedText)
{
    const auto name = userPresetNameFor (typedText);
    if (name.isEmpty())
        return false;

    // copyState() first flushes pending parameter values into the tree, so the file holds the
    // current settings. The name changes only once the write has succeeded.
    if (! StateFormat::writePresetFile (parameters.copyState(), userPresetFile (name)))
        return false;

    setCurrentName (name, true);
    return true;
}

void PresetManager::keepCurrentBypass (juce::ValueTree& loadedState) const
{
    // Written into the loaded tree rather than set back afterwards, so bypass
    // never flips for a moment: neither the audio thread nor the host's
    // automation sees a change. The tree binds every child by its id alone,
    // the last one counting, so each child a file names bypass gets it.
    const auto stored = Param::stored (RawValue<Param::bypass> (parameters).get());
    bool named = false;
    for (auto child : loadedState)
        if (child.getProperty (StateNames::id).toString() == Param::bypass.id)
        {
            child.setProperty (StateNames::value, stored, nullptr);
            named = true;
        }

    // A parameter without a child goes to its default in replaceState(), so a file that never
    // mentions bypass needs one added.
    if (! named)
        loadedState.appendChild (juce::ValueTree (StateNames::parameter, { { StateNames::id, Param::bypass.id }, { StateNames::value, stored } }), nullptr);
}

bool PresetManager::loadUserPreset (const juce::String& displayName)
{
    const auto reading = StateFormat::readPresetFile (userPresetFile (displayName), parameters.state.getType());
    if (reading.outcome != StateFormat::Outcome::read)
        return false;

    // A ValueTree is a handle to shared data, so the edits below act on the tree that was read.
    // They must come before replaceState(), which passes the values on to the parameters.
    auto loadedState = reading.tree;
    keepCurrentBypass (loadedState);
    legaliseRestoredValues (loadedState, parameters);
    parameters.replaceState (loadedState);
    setCurrentName (displayName, true);
    return true;
}

// Values are in real units, not 0 to 1. A file's values are legalised as in loadUserPreset, so an
// off-step number does not later count as a difference. An unreadable file gives an empty map, for
// which differsFrom returns false.
std::map<juce::String, float> PresetManager::valuesOfPreset (const juce::String& name, bool isUser) const
{
    std::map<juce::String, float> values;
    if (! isUser)
    {
        if (const auto index = findFactoryIndex (name); index >= 0)
            for (const auto& value : factory()[(size_t) index].values)
                values[value.parameterID] = value.value;
        return values;
    }

    const auto reading = StateFormat::readPresetFile (userPresetFile (name), parameters.state.getType());
    if (reading.outcome != StateFormat::Outcome::read)
        return values;

    auto stored = reading.tree;
    legaliseRestoredValues (stored, parameters);
    for (const auto& child : stored)
        if (child.hasProperty (StateNames::value))
            values[child.getProperty (StateNames::id).toString()] = (float) child.getProperty (StateNames::value);
    return values;
}

bool PresetManager::differsFrom (const std::map<juce::String, float>& presetValues) const
{
    // Compared as the parameters hold them, so that a value's round trip
    // through the host's range is no difference.
    constexpr float sameValue = 1.0e-6f;
    // Both sides are normalised, so the tolerance is a fraction of the range: on a linear 0 to 100
    // it is 0.0001. Ids the tree does not know are skipped.
    for (const auto& [id, value] : presetValues)
        if (auto* parameter = parameters.getParameter (id); parameter != nullptr && id != Param::bypass.id)
            if (std::abs (parameter->getValue() - parameter->convertTo0to1 (value)) > sameValue)
                return true;
    return false;
}

bool PresetManager::deleteCurrentUserPreset()
{
    // The file is looked up before the name it is built from is replaced. Without a file, the
    // current name stays.
    const auto file = userPresetFile (getCurrentName());
    if (! file.existsAsFile())
        return false;

    const auto deleted = file.deleteFile();
    setCurrentName (PresetNames::custom, false);
    return deleted;
}
