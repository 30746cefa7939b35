#pragma once

#include <juce_core/juce_core.h>

namespace Art
{
// Writes the filmstrip that the PNGs hold one after the other in the form
// the plug-in embeds at twice the size (src/artwork/FilmstripFile.h), from
// the pixels the plug-in's decoder gives them.
bool writeFilmstripFile (const juce::Array<juce::File>& pngs, const juce::File& file);
} // namespace Art
