/*
 * Builds one 1200 × 720 picture from the PNGs in a folder, painting back to front: the panel
 * texture over the whole sheet, then two rows of strip frames, then the logos. Each row returns
 * the y where the next one starts, so the large emblem takes whatever height is left.
 */
#include "ContactSheet.h"

#include "ArtworkIo.h"

namespace Art
{
namespace
{
    constexpr int kSheetWidth = 1200;
    constexpr int kSheetHeight = 720;
    constexpr int kGap = 16;
    // A strip must hold at least 128 frames for the last sample to exist.
    const int kSampleFrames[] = { 0, 32, 64, 96, 127 };

    int drawFrameRow (juce::Graphics& g, const juce::Image& strip, int top)
    {
        const auto size = strip.getWidth();
        auto x = kGap;

        for (auto frame : kSampleFrames)
        {
            // Images are drawn with the current colour's opacity, so without this later frames
            // would take on the label's 0.6.
            g.setOpacity (1.0f);
            g.drawImageAt (extractFrame (strip, frame), x, top);
            g.setColour (juce::Colours::white.withAlpha (0.6f));
            g.setFont (12.0f);
            g.drawText (juce::String (frame), x, top + size, size, 14, juce::Justification::centred);
            x += size + kGap;
        }

        return top + size + 14 + kGap;
    }

    void drawFitted (juce::Graphics& g, const juce::Image& image, juce::Rectangle<float> box)
    {
        g.setOpacity (1.0f);
        g.drawImage (image, box, juce::RectanglePlacement::centred);
    }
} // namespace

juce::Image makeContactSheet (const juce::File& folder)
{
    juce::Image sheet (juce::Image::RGB, kSheetWidth, kSheetHeight, true);
    juce::Graphics g (sheet);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    g.drawImage (readPng (folder.getChildFile ("panel_metal.png")), sheet.getBounds().toFloat(), juce::RectanglePlacement::stretchToFit);

    auto top = drawFrameRow (g, readPng (folder.getChildFile ("knob_strip.png")), kGap);
    top = drawFrameRow (g, readPng (folder.getChildFile ("vu_meter.png")), top);

    const auto emblem = readPng (folder.getChildFile ("logo_kst.png"));
    const auto wordmark = readPng (folder.getChildFile ("logo_kestrune.png"));
    const auto rowHeight = (float) (kSheetHeight - top - kGap);
    // The width follows from the height by the emblem's 320:251 proportions, so the picture fills
    // its box.
    drawFitted (g, emblem, { (float) kGap, (float) top, 320.0f * rowHeight / 251.0f, rowHeight });
    // At 64 high the same proportions give 81.6, rounded up to 82.
    drawFitted (g, emblem, { 320.0f, (float) top, 82.0f, 64.0f });
    drawFitted (g, wordmark, { 420.0f, (float) top, 700.0f, 108.0f });
    drawFitted (g, wordmark, { 420.0f, (float) top + 124.0f, 300.0f, 46.0f });
    return sheet;
}
} // namespace Art
