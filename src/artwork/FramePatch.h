#pragma once

#include <juce_graphics/juce_graphics.h>

#include <optional>
#include <vector>

// What a filmstrip frame changes from another frame of the same size: the
// runs of its pixels that differ, row by row. A knob's frames differ only
// where the pointer turns and a meter's where the needle swings, so a frame
// kept as a patch over another costs a small part of its pixels, and laid
// over a copy of that frame it gives back every pixel as it was.
class FramePatch
{
public:
    FramePatch() = default;

    // Both of one size and pixel format.
    static FramePatch between (const juce::Image& base, const juce::Image& frame);

    // Over a copy of the base the patch was taken against.
    void applyTo (juce::Image& copyOfBase) const;

    size_t bytes() const;

    // In the embedded filmstrips' form; reading refuses runs outside a frame
    // of this size or pixels the stream does not hold.
    void writeTo (juce::OutputStream& out) const;
    static std::optional<FramePatch> readFrom (juce::InputStream& in, int frameSize);

private:
    struct Run
    {
        int y, x, length;
        size_t firstPixel;
    };

    std::vector<Run> runs;
    std::vector<juce::uint8> pixels;
};
