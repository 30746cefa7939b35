#include "state/UserPresetFiles.h"

#include "state/PresetNameOrder.h"
#include "state/SafeFileWriter.h"

#include <algorithm>

namespace UserPresetFiles
{
juce::File defaultFolder()
{
    // JUCE's user application data folder is always ~/.config on Linux; the
    // XDG base directory rules say a relative XDG_CONFIG_HOME must be ignored.
    const auto xdg = juce::SystemStats::getEnvironmentVariable ("XDG_CONFIG_HOME", {});
    const auto configHome = juce::File::isAbsolutePath (xdg) ? juce::File (xdg)
                                                             : juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (".config");
    return configHome.getChildFile (JucePlugin_Manufacturer).getChildFile (JucePlugin_Name).getChildFile ("Presets");
}

juce::String legalFileName (const juce::String& name)
{
    constexpr int maxLength = 128;
    constexpr int keptExtensionZone = 12;

    const auto legal = name.removeCharacters ("\"#@,;:<>*^|?\\/");
    const auto length = legal.length();
    if (length <= maxLength)
        return legal;

    const auto lastDot = legal.lastIndexOfChar ('.');
    if (lastDot >= length - keptExtensionZone)
        return legal.substring (0, maxLength - (length - lastDot)) + legal.substring (lastDot);

    return legal.substring (0, maxLength);
}

juce::File fileFor (const juce::File& folder, const juce::String& presetName)
{
    return folder.getChildFile (legalFileName (presetName) + extension);
}

juce::StringArray listNames (const juce::File& folder)
{
    juce::StringArray names;
    if (! folder.isDirectory())
        return names;

    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, juce::String ("*") + extension))
        names.add (file.getFileNameWithoutExtension());

    std::sort (names.begin(), names.end(), PresetNameOrder::comesBefore);
    return names;
}

bool writeDocument (const juce::XmlElement& document, const juce::File& file)
{
    return writeFileSafely (file, [&document] (juce::OutputStream& out)
                            {
                                document.writeTo (out);
                                return true; });
}
} // namespace UserPresetFiles
