/*
 * Brings a loaded plug-in to the state the options ask for: a preset first, then single settings
 * on top. A preset name is looked up among the plug-in's programs and then among the user presets,
 * which are applied through the same code as a preset given by file. Nothing is rolled back on
 * failure: parameters set before a RenderError keep their new values.
 */
#include "Presets.h"

#include "NearMatches.h"
#include "Numbers.h"
#include "RenderError.h"
#include "parameters/Parameters.h"
#include "state/StateFormat.h"
#include "state/StateNames.h"
#include "state/UserPresetFiles.h"

namespace
{
void applyUserPreset (const HostedParameters& parameters, const juce::String& name, const juce::StringArray& factoryNames)
{
    const auto userNames = userPresetNames();
    if (userNames.contains (name))
        return applyPresetFile (parameters, userPresetFolder().getChildFile (name + UserPresetFiles::extension));

    // Suggestions draw on factory and user names alike, since the name has matched neither list by
    // now.
    auto known = factoryNames;
    known.addArray (userNames);
    const auto near = nearMatches (name, known);
    throw RenderError ("unknown preset " + name.quoted() + (near.isEmpty() ? juce::String ("; --list shows the presets") : "; did you mean " + quotedList (near) + "?"));
}
} // namespace

juce::StringArray factoryPresetNames (juce::AudioPluginInstance& instance)
{
    juce::StringArray names;
    for (int i = 0; i < instance.getNumPrograms(); ++i)
        names.add (instance.getProgramName (i));
    return names;
}

juce::File userPresetFolder() { return UserPresetFiles::defaultFolder(); }

juce::StringArray userPresetNames() { return UserPresetFiles::listNames (userPresetFolder()); }

void applyNamedPreset (juce::AudioPluginInstance& instance, const HostedParameters& parameters, const juce::String& name)
{
    const auto factoryNames = factoryPresetNames (instance);
    const auto program = factoryNames.indexOf (name);
    // The names were collected in program order, so the index found is the program number. If two
    // programs share a name, the first is taken, and a factory preset hides a user preset of the
    // same name.
    if (program >= 0)
        instance.setCurrentProgram (program);
    else
        applyUserPreset (parameters, name, factoryNames);
}

void applyPresetFile (const HostedParameters& parameters, const juce::File& file)
{
    const auto reading = StateFormat::readPresetFile (file, StateNames::root);
    const auto path = file.getFullPathName();
    switch (reading.outcome)
    {
        case StateFormat::Outcome::read:
            break;
        case StateFormat::Outcome::missing:
            throw RenderError ("preset file " + path + " does not exist");
        case StateFormat::Outcome::notXml:
            throw RenderError ("preset file " + path + " is not an XML document");
        case StateFormat::Outcome::otherRoot:
            throw RenderError ("preset file " + path + " is not a Sorvane preset (its root is <" + reading.rootTag + ">, not <" + StateNames::root + ">)");
        case StateFormat::Outcome::unreadableVersion:
            throw RenderError ("preset file " + path + " gives a format version that is not a whole number from 1");
        case StateFormat::Outcome::newerVersion:
            throw RenderError ("preset file " + path + " is in format " + juce::String (reading.version) + ", newer than this Sorvane reads (up to " + juce::String (StateFormat::currentVersion) + ")");
    }

    for (const auto& child : reading.tree)
    {
        const auto id = child.getProperty (StateNames::id).toString();
        const auto* target = parameters.find (id);
        // This test comes before the value is parsed, so a skipped entry cannot fail the file,
        // even when its value is not a number.
        if (! child.hasType (StateNames::parameter) || target == nullptr || id == Param::bypass.id)
            continue; // a newer plug-in's parameter, or bypass, which presets never change

        const auto value = parseNumber (child.getProperty (StateNames::value).toString());
        // Entries are applied as they are read: if the third value is bad, the first two are
        // already set when this throws.
        if (! value)
            throw RenderError ("preset file " + path + ": " + id.quoted() + " has no numeric value");
        parameters.setFromStored (*target, *value);
    }
}

void applyPresetAndSettings (juce::AudioPluginInstance& instance, const Options& options)
{
    const HostedParameters parameters (instance);

    // A preset name takes precedence, and the file is then not read. With neither given, the
    // plug-in keeps its present values as the base for the settings.
    if (options.presetName.isNotEmpty())
        applyNamedPreset (instance, parameters, options.presetName);
    else if (options.presetFile != juce::File())
        applyPresetFile (parameters, options.presetFile);

    // Settings must follow the preset, which would otherwise overwrite them. When an ID is given
    // twice, as in gain=1 and then gain=2, the later value stands.
    for (const auto& setting : options.settings)
        parameters.setFromText (parameters.get (setting.id), setting.value);
}
