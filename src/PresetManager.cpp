/*
 * Loads factory presets by setting each parameter through the host-notifying path, then records
 * the preset's name and whether it is a user preset. Both are properties of the parameter tree, so
 * they are saved and restored with it, and the getters read them from there instead of keeping a
 * copy.
 */
#include "PresetManager.h"

#include "Parameters.h"

PresetManager::PresetManager (juce::AudioProcessorValueTreeState& parameterTree)
    : parameters (parameterTree),
      presetFolder (defaultPresetFolder())
{
    // A folder that cannot be created just leaves the user list empty.
    presetFolder.createDirectory();
}

// Built on the first call and shared by all instances; the reference stays valid until the program
// ends.
const std::vector<FactoryPreset>& PresetManager::factory()
{
    static const std::vector<FactoryPreset> table = makeFactoryPresets();
    return table;
}

juce::File PresetManager::defaultPresetFolder()
{
    // JUCE's user application data folder is always ~/.config on Linux; the
    // XDG base directory rules say a relative XDG_CONFIG_HOME must be ignored.
    const auto xdg = juce::SystemStats::getEnvironmentVariable ("XDG_CONFIG_HOME", {});
    // An unset or relative variable falls back to .config in the home folder.
    const auto configHome = juce::File::isAbsolutePath (xdg) ? juce::File (xdg)
                                                             : juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (".config");
    return configHome.getChildFile ("Kestrune").getChildFile ("Sorvane").getChildFile ("Presets");
}

// Takes the value in the parameter's own units and converts it to the 0 to 1 range hosts use. The
// gesture calls tell the host where the edit begins and ends. An unknown ID is ignored.
void PresetManager::setParameter (const char* parameterID, float realValue)
{
    auto* parameter = parameters.getParameter (parameterID);
    if (parameter == nullptr)
        return;

    parameter->beginChangeGesture();
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (realValue));
    parameter->endChangeGesture();
}

// Switches and choices are passed as floats, so sync on is 1 and division 4 is 4.0. Bypass is not
// among the values, so a preset leaves it alone.
void PresetManager::applyPreset (bool sync, int division, float timeMs, int mode, float feedback, float tone, float hpf, float modDepth, float modRate, float saturation, float ducking, float mix, float outputDb, int duckSource, float duckAttack, float duckRelease, float duckSens)
{
    setParameter (ParamIDs::sync, sync ? 1.0f : 0.0f);
    setParameter (ParamIDs::division, (float) division);
    setParameter (ParamIDs::timeMs, timeMs);
    setParameter (ParamIDs::mode, (float) mode);
    setParameter (ParamIDs::feedback, feedback);
    setParameter (ParamIDs::tone, tone);
    setParameter (ParamIDs::hpf, hpf);
    setParameter (ParamIDs::modDepth, modDepth);
    setParameter (ParamIDs::modRate, modRate);
    setParameter (ParamIDs::saturation, saturation);
    setParameter (ParamIDs::ducking, ducking);
    setParameter (ParamIDs::mix, mix);
    setParameter (ParamIDs::outputDb, outputDb);
    setParameter (ParamIDs::duckSource, (float) duckSource);
    setParameter (ParamIDs::duckAttack, duckAttack);
    setParameter (ParamIDs::duckRelease, duckRelease);
    setParameter (ParamIDs::duckSens, duckSens);
}

void PresetManager::applyPreset (const FactoryPreset& p)
{
    // Most arguments are floats, so two in the wrong order would still compile; keep them in step
    // with the signature.
    applyPreset (p.sync, p.division, p.timeMs, p.mode, p.feedback, p.tone, p.hpf, p.modDepth, p.modRate, p.saturation, p.ducking, p.mix, p.outputDb, p.duckSource, p.duckAttack, p.duckRelease, p.duckSens);
}

void PresetManager::loadFactory (int index)
{
    const auto& table = factory();
    // An index outside the table, such as -1 for a name not found, changes nothing.
    if (index < 0 || index >= (int) table.size())
        return;

    applyPreset (table[(size_t) index]);
    // The name comes after the values, so onPresetChanged runs once the preset has been applied.
    setCurrentName (table[(size_t) index].name, false);
}

void PresetManager::setCurrentName (const juce::String& name, bool isUser)
{
    // Both properties are set before the callback, so it sees a matching pair. The null undo
    // manager keeps them out of the undo history.
    parameters.state.setProperty (PresetProperties::presetName, name, nullptr);
    parameters.state.setProperty (PresetProperties::isUserPreset, isUser, nullptr);

    if (onPresetChanged)
        onPresetChanged (getCurrentName(), isCurrentUserPreset());
}

juce::String PresetManager::getCurrentName() const
{
    // A tree without the property, such as a restored state that lacks it, gives the default name.
    return parameters.state.getProperty (PresetProperties::presetName, PresetProperties::defaultName).toString();
}

bool PresetManager::isCurrentUserPreset() const
{
    return parameters.state.getProperty (PresetProperties::isUserPreset, false);
}
