#include "Presets.h"

#include "NearMatches.h"
#include "Numbers.h"
#include "RenderError.h"
#include "state/Parameters.h"
#include "state/StateNames.h"
#include "state/UserPresetFiles.h"

namespace
{
void applyUserPreset (const HostedParameters& parameters, const juce::String& name, const juce::StringArray& factoryNames)
{
    const auto userNames = userPresetNames();
    if (userNames.contains (name))
        return applyPresetFile (parameters, userPresetFolder().getChildFile (name + UserPresetFiles::extension));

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
    if (program >= 0)
        instance.setCurrentProgram (program);
    else
        applyUserPreset (parameters, name, factoryNames);
}

void applyPresetFile (const HostedParameters& parameters, const juce::File& file)
{
    if (! file.existsAsFile())
        throw RenderError ("preset file " + file.getFullPathName() + " does not exist");

    const auto xml = juce::parseXML (file);
    if (xml == nullptr)
        throw RenderError ("preset file " + file.getFullPathName() + " is not an XML document");
    if (xml->getTagName() != StateNames::root.toString())
        throw RenderError ("preset file " + file.getFullPathName() + " is not a Sorvane preset (its root is <" + xml->getTagName() + ">, not <" + StateNames::root + ">)");

    for (const auto* child : xml->getChildWithTagNameIterator (StateNames::parameter))
    {
        const auto id = child->getStringAttribute (StateNames::id);
        const auto* target = parameters.find (id);
        if (target == nullptr || id == Param::bypass.id)
            continue; // a newer plug-in's parameter, or bypass, which presets never change

        const auto value = parseNumber (child->getStringAttribute (StateNames::value));
        if (! value)
            throw RenderError ("preset file " + file.getFullPathName() + ": " + id.quoted() + " has no numeric value");
        parameters.setFromStored (*target, *value);
    }
}
