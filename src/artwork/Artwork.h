#pragma once

#include "artwork/Pending.h"
#include "artwork/RecentPictures.h"

#include <functional>
#include <memory>

// The editor's decoded artwork, shared by every editor of every plug-in
// instance in the process.
//
//   auto artwork = Artwork::acquire (Artwork::resolutionFor (scale));
//   lookAndFeel.setKnobFilmstrip (artwork->knobStrip);
//
// acquire starts decoding on background threads and returns at once; each
// picture's get() waits until that picture is decoded. The filmstrips are
// held as their first frames and what the others change (see Filmstrip). A set stays decoded while
// an editor holds it, and the latest set acquired also while any plug-in
// instance lives (see InstanceHold), so reopening an editor or opening
// another instance's costs no decoding. An instance that never opens its
// editor decodes nothing; the last instance to go frees the artwork.
namespace Artwork
{
// x1 is the artwork as designed; x2 has twice as many pixels each way, for
// editors drawn at 150 % and more of their size.
enum class Resolution
{
    x1,
    x2
};

// The resolution to draw with at this many device pixels per editor pixel.
Resolution resolutionFor (float devicePixelsPerEditorPixel);

// Where square frames stack in a filmstrip, in the strip's own pixels.
struct FilmstripGeometry
{
    int frameSize = 0;
    int frameCount = 0;
};
} // namespace Artwork

// One resolution of the artwork. Every image covers the same editor area at
// either resolution: draw it into editor coordinates and the extra pixels
// come out as detail. Frames and sizes are given in the images' own pixels.
struct ArtworkSet
{
    Artwork::Resolution resolution = Artwork::Resolution::x1;
    int scale = 1; // image pixels per editor pixel along each axis

    PendingImage makerLogo; // the wordmark in the header
    PendingImage badgeLogo; // the emblem on the bypass button
    PendingImage panel; // the brushed-metal background texture
    PendingFilmstrip knobStrip; // 128 knob frames
    PendingFilmstrip vuStrip; // 128 VU meter frames

    Artwork::FilmstripGeometry knobFrames, vuFrames;

    // A picture drawn from these images that every editor draws alike, such
    // as the background at one size: the first editor to ask for a key draws
    // it, the others share it. The latest few keys are kept. Message thread.
    juce::Image sharedPicture (const juce::String& key, const std::function<juce::Image()>& draw) const;

    // What the decoded pictures take in memory; waits for them. Message thread.
    size_t decodedBytes() const;

private:
    // Enough for the sizes of a window being resized, without keeping every one.
    mutable RecentPictures<juce::String, juce::Image> pictures { 3 };
};

namespace Artwork
{
// The shared set of that resolution, decoding or decoded. Message thread.
std::shared_ptr<const ArtworkSet> acquire (Resolution resolution);

// How many times the set of that resolution began decoding in this process.
int decodeCount (Resolution resolution);

// Owned by each plug-in instance: while one lives, the latest set acquired
// stays decoded; when the last one goes, it is freed.
class InstanceHold
{
public:
    InstanceHold();
    ~InstanceHold();

    InstanceHold (const InstanceHold&) = delete;
    InstanceHold& operator= (const InstanceHold&) = delete;
};
} // namespace Artwork
