#include "Presets.h"

#include "NearMatches.h"
#include "Numbers.h"
#include "RenderError.h"

namespace
{
const char* const presetExtension = ".ksdly";

juce::Array<juce::File> userPresetFiles()
{
    const auto folder = userPresetFolder();
    if (! folder.isDirectory())
        return {};
    return folder.findChildFiles (juce::File::findFiles, false, juce::String ("*") + presetExtension);
}

void applyUserPreset (const HostedParameters& parameters, const juce::String& name, const juce::StringArray& factoryNames)
{
    for (const auto& file : userPresetFiles())
        if (file.getFileNameWithoutExtension() == name)
            return applyPresetFile (parameters, file);

    auto known = factoryNames;
    known.addArray (userPresetNames());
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

juce::File userPresetFolder()
{
    // The plug-in's own rule: $XDG_CONFIG_HOME when it is absolute, else ~/.config.
    const auto xdg = juce::SystemStats::getEnvironmentVariable ("XDG_CONFIG_HOME", {});
    const auto configHome = juce::File::isAbsolutePath (xdg) ? juce::File (xdg)
                                                             : juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (".config");
    return configHome.getChildFile ("Kestrune/Sorvane/Presets");
}

juce::StringArray userPresetNames()
{
    juce::StringArray names;
    for (const auto& file : userPresetFiles())
        names.add (file.getFileNameWithoutExtension());
    names.sortNatural();
    return names;
}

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
    if (xml->getTagName() != "PARAMS")
        throw RenderError ("preset file " + file.getFullPathName() + " is not a Sorvane preset (its root is <" + xml->getTagName() + ">, not <PARAMS>)");

    for (const auto* child : xml->getChildWithTagNameIterator ("PARAM"))
    {
        const auto id = child->getStringAttribute ("id");
        const auto* target = parameters.find (id);
        if (target == nullptr || id == "bypass")
            continue; // a newer plug-in's parameter, or bypass, which presets never change

        const auto value = parseNumber (child->getStringAttribute ("value"));
        if (! value)
            throw RenderError ("preset file " + file.getFullPathName() + ": " + id.quoted() + " has no numeric value");
        parameters.setFromStored (*target, *value);
    }
}
