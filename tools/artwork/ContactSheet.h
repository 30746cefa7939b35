#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Art
{
// A review sheet of the rendered files in a folder: filmstrip frames 0, 32, 64,
// 96 and 127 at full size and the logos at full and at header size (2×), all
// on the panel texture, the way the editor shows them.
juce::Image makeContactSheet (const juce::File& resourceFolder);
} // namespace Art
