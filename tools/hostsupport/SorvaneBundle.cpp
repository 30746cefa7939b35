#include "SorvaneBundle.h"

namespace HostSupport
{
namespace
{
    // The build passes the identity the plug-in is built with.
    const juce::String pluginName = SORVANE_PRODUCT_NAME;
    const juce::String vendorName = SORVANE_COMPANY_NAME;

    const juce::PluginDescription* findIn (const juce::OwnedArray<juce::PluginDescription>& found)
    {
        for (const auto* description : found)
            if (description->name == pluginName && description->manufacturerName == vendorName)
                return description;
        return nullptr;
    }
} // namespace

BundleScan findSorvane (const juce::File& bundle)
{
    const auto path = bundle.getFullPathName();
    if (! bundle.exists())
        return { nullptr, "plug-in bundle " + path + " does not exist" };

    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile (found, path);

    if (const auto* description = findIn (found))
        return { std::make_unique<juce::PluginDescription> (*description), {} };

    return { nullptr, found.isEmpty() ? path + " does not load as a VST3 bundle" : path + " holds no " + pluginName + " plug-in" };
}

std::unique_ptr<juce::AudioPluginInstance> startInstance (const juce::PluginDescription& description, double sampleRate, int blockSize, juce::String& error)
{
    juce::VST3PluginFormat format;
    auto instance = format.createInstanceFromDescription (description, sampleRate, blockSize, error);
    if (instance == nullptr && error.isEmpty())
        error = "no reason given";
    return instance;
}
} // namespace HostSupport
