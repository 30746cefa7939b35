/*
 * Loads the plug-in and prints its buses, parameters and presets to standard output. Everything
 * shown is asked of the loaded instance, apart from the user presets, which come from their own
 * folder. The bundle is resolved first, since its path is both loaded and printed.
 */
#include "ListCommand.h"

#include "DefaultBundle.h"
#include "HostedParameters.h"
#include "PluginLoader.h"
#include "Presets.h"

#include <iostream>

namespace
{
// No audio is rendered here; loadPlugin() just needs a rate and a block size.
constexpr double listingSampleRate = 48000.0;
constexpr int listingBlockSize = 512;

juce::String describeBus (const juce::AudioProcessor::Bus& bus)
{
    // Gives, for example, "Sidechain (stereo, off until fed)" for a bus that is disabled by
    // default.
    return bus.getName() + " (" + bus.getDefaultLayout().getDescription().toLowerCase() + (bus.isEnabledByDefault() ? "" : ", off until fed") + ")";
}

void printBuses (juce::AudioProcessor& processor)
{
    juce::StringArray buses;
    // Inputs are listed before outputs.
    for (const auto isInput : { true, false })
        for (int i = 0; i < processor.getBusCount (isInput); ++i)
            buses.add ((isInput ? "in " : "out ") + describeBus (*processor.getBus (isInput, i)));
    std::cout << "Buses: " << buses.joinIntoString (", ") << "\n\n";
}

// Columns stay two spaces apart however long a text is.
juce::String column (const juce::String& text, int width) { return text.paddedRight (' ', width) + "  "; }

void printParameters (const HostedParameters& parameters)
{
    std::cout << "Parameters (ID, name, range, default):\n";
    // The widths are minimums: paddedRight() does not shorten a longer text, it only pushes the
    // rest of that row to the right.
    for (const auto& p : parameters.all())
        std::cout << "  " << column (p.id, 11) << column (p.parameter->getName (64), 12) << column (p.rangeText(), 50) << "default " << p.defaultText() << "\n";
}

void printPresets (const juce::String& title, const juce::StringArray& names)
{
    std::cout << "\n"
              << title << ":\n";
    for (int i = 0; i < names.size(); ++i)
        std::cout << "  " << juce::String (i).paddedLeft (' ', 2) << "  " << names[i] << "\n";
}
} // namespace

void runList (const Options& options)
{
    const auto bundle = bundleToLoad (options.pluginBundle);
    const auto plugin = loadPlugin (bundle, listingSampleRate, listingBlockSize);
    // Holds pointers into the plug-in's parameters, so it is declared after the plug-in and
    // destroyed before it.
    const HostedParameters parameters (*plugin.instance);

    std::cout << plugin.description.name << " " << plugin.description.version << " by " << plugin.description.manufacturerName
              << " (" << bundle.getFullPathName() << ")\n\n";
    printBuses (*plugin.instance);
    printParameters (parameters);
    printPresets ("Factory presets (--preset NAME)", factoryPresetNames (*plugin.instance));

    const auto userNames = userPresetNames();
    // The user heading appears only when there are presets to put under it.
    if (! userNames.isEmpty())
        printPresets ("User presets in " + userPresetFolder().getFullPathName(), userNames);
    std::cout << std::flush;
}
