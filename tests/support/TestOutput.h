#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstdlib>
#include <optional>

// The folder in which a test run leaves pictures and renders for a person to
// look at or listen to, when the run names one (SORVANE_TEST_OUTPUT).
inline std::optional<juce::File> testOutputFolder()
{
    const auto* folder = std::getenv ("SORVANE_TEST_OUTPUT");
    if (folder == nullptr)
        return std::nullopt;
    return juce::File (juce::String::fromUTF8 (folder));
}

// Replaces the file with the image as PNG, creating its folder if needed.
inline bool writePng (const juce::Image& image, const juce::File& file)
{
    file.getParentDirectory().createDirectory();
    file.deleteFile();
    juce::FileOutputStream out (file);
    return out.openedOk() && juce::PNGImageFormat().writeImageToStream (image, out);
}
