#include "PluginLoader.h"

#include "RenderError.h"

namespace
{
const char* const pluginName = "Sorvane";
const char* const vendorName = "Kestrune";

const juce::PluginDescription* findSorvane (const juce::OwnedArray<juce::PluginDescription>& found)
{
    for (const auto* description : found)
        if (description->name == pluginName && description->manufacturerName == vendorName)
            return description;
    return nullptr;
}
} // namespace

LoadedPlugin loadPlugin (const juce::File& bundle, double sampleRate, int blockSize)
{
    if (! bundle.exists())
        throw RenderError ("plug-in bundle " + bundle.getFullPathName() + " does not exist (build it, or pass --plugin PATH)");

    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile (found, bundle.getFullPathName());

    const auto* description = findSorvane (found);
    if (description == nullptr)
        throw RenderError (found.isEmpty() ? bundle.getFullPathName() + " does not load as a VST3 bundle"
                                           : bundle.getFullPathName() + " holds no " + pluginName + " plug-in");

    juce::String error;
    auto instance = format.createInstanceFromDescription (*description, sampleRate, blockSize, error);
    if (instance == nullptr)
        throw RenderError ("the plug-in in " + bundle.getFullPathName() + " does not start: " + (error.isEmpty() ? juce::String ("no reason given") : error));

    return { *description, std::move (instance) };
}
