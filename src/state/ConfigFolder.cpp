#include "state/ConfigFolder.h"

namespace ConfigFolder
{
juce::File location()
{
    // JUCE's user application data folder is always ~/.config on Linux; the
    // XDG base directory rules say a relative XDG_CONFIG_HOME must be ignored.
    const auto xdg = juce::SystemStats::getEnvironmentVariable ("XDG_CONFIG_HOME", {});
    const auto configHome = juce::File::isAbsolutePath (xdg) ? juce::File (xdg)
                                                             : juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (".config");
    return configHome.getChildFile (JucePlugin_Manufacturer).getChildFile (JucePlugin_Name);
}
} // namespace ConfigFolder
