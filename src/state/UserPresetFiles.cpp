/*
 * Maps preset names to files in a folder and lists names back from the files found there. Names
 * that differ only in removed characters share one file, and listNames gives the name as shortened
 * for the file, not as first typed.
 */
#include "state/UserPresetFiles.h"

#include "state/ConfigFolder.h"
#include "state/PresetNameOrder.h"

#include <algorithm>

namespace UserPresetFiles
{
juce::File defaultFolder()
{
    return ConfigFolder::location().getChildFile ("Presets");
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
    // Keeps the ending if the last dot is within the final 12 characters: of 200 characters with
    // the dot at 196, the first 124 and the last 4 make 128. Without a dot, lastDot is -1 and the
    // test fails.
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
} // namespace UserPresetFiles
