#pragma once

#include "artwork/Artwork.h"
#include "gui/EditorLayout.h"

#include <juce_gui_basics/juce_gui_basics.h>

// What the editor paints beneath its controls: the metal background, kept as
// a cache, and over it the header with the wordmark, title and gold line, and
// the footer line.
class EditorBackground
{
public:
    void setImages (const juce::Image& texture, const juce::Image& makerLogo);

    // From now on the cache is drawn once per size for every editor drawing
    // with this artwork, which must outlive this background or be replaced.
    void shareWith (const ArtworkSet& artwork);

    // Renders the costly layers for an editor of this size into the cache,
    // at this many cache pixels per editor pixel. A size of nothing keeps
    // the cache as it is.
    void rebuild (int width, int height, float pixelsPerEditorPixel);
    void releaseCache();

    void paint (juce::Graphics& g, const EditorLayout::Areas& areas, int width, int height) const;

    const juce::Image& cache() const { return backgroundCache; }
    const juce::Image& texture() const { return panelImage; }
    const juce::Image& makerLogo() const { return makerLogoImage; }

private:
    void paintHeader (juce::Graphics& g, juce::Rectangle<int> header) const;
    juce::Image renderCache (int width, int height, float pixelsPerEditorPixel) const;
    juce::Image drawCacheRows (juce::Rectangle<int> rows, int width, int height, float pixelsPerEditorPixel) const;

    juce::Image panelImage;
    juce::Image makerLogoImage;
    juce::Image backgroundCache;
    const ArtworkSet* sharedArtwork = nullptr;
};
