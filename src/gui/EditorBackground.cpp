/*
 * Keeps the editor's costly background layers in an image and paints the header and footer over
 * it. rebuild() renders gradient, texture, vignette and frame lines, either for this object alone
 * or through the shared artwork, and paint() stretches the result to the editor's size.
 * setImages() and shareWith() only store what the next rebuild() reads, so they have to come
 * before it. Until a cache exists, paint() falls back to the plain gradient.
 */
#include "gui/EditorBackground.h"

#include "gui/KstLookAndFeel.h"

#include <cstring>
#include <future>
#include <vector>

namespace
{
constexpr int sideMargin = 24;

void fillBaseGradient (juce::Graphics& g, int width, int height)
{
    g.setGradientFill (juce::ColourGradient::vertical (Kst::Col::bg, 0.0f, Kst::Col::panel, (float) height));
    g.fillRect (0, 0, width, height);
}

// The band's pixels into the cache's rows from firstRow on, byte for byte.
void copyRows (const juce::Image& band, juce::Image& cache, int firstRow)
{
    const juce::Image::BitmapData from (band, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData to (cache, 0, firstRow, band.getWidth(), band.getHeight(), juce::Image::BitmapData::writeOnly);
    // Rows are copied one at a time because the two images may pad their lines differently. Band
    // and cache must share width and pixel format, and the band must fit below firstRow.
    for (int y = 0; y < band.getHeight(); ++y)
        std::memcpy (to.getLinePointer (y), from.getLinePointer (y), (size_t) (band.getWidth() * from.pixelStride));
}

void drawTexture (juce::Graphics& g, const juce::Image& texture, float width, float height)
{
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    g.drawImage (texture, { 0.0f, 0.0f, width, height }, juce::RectanglePlacement::stretchToFit);
}

// The gradient is radial, with a radius of three quarters of the height. At 880 x 660 that is 495
// px: the middle of the top edge, 330 px out, gets two thirds of the darkness, and the corners,
// 550 px out, all of it.
void drawVignette (juce::Graphics& g, float width, float height)
{
    const auto centreX = width / 2.0f;
    g.setGradientFill (juce::ColourGradient (juce::Colours::transparentBlack, centreX, height / 2.0f, juce::Colours::black.withAlpha (0.55f), centreX, -height / 4.0f, true));
    g.fillRect (0.0f, 0.0f, width, height);
}

// Each stroke is centred on its rectangle's edge, so the light line covers 0.75 to 2.25 px from
// the border and the dark one 3.75 to 5.25. The jmax calls keep tiny sizes from going negative.
void drawFrameLines (juce::Graphics& g, float width, float height)
{
    g.setColour (Kst::Col::metalLight.withAlpha (0.18f));
    g.drawRoundedRectangle (1.5f, 1.5f, juce::jmax (0.0f, width - 3.0f), juce::jmax (0.0f, height - 3.0f), 6.0f, 1.5f);
    g.setColour (juce::Colours::black.withAlpha (0.8f));
    g.drawRoundedRectangle (4.5f, 4.5f, juce::jmax (0.0f, width - 9.0f), juce::jmax (0.0f, height - 9.0f), 4.0f, 1.5f);
}

// Transparent at both ends of the line, the given colour at its centre.
juce::ColourGradient centreGlow (float y, float width, juce::Colour middle)
{
    const auto clearGold = Kst::Col::gold.withAlpha (0.0f);
    juce::ColourGradient gradient (clearGold, (float) sideMargin, y, clearGold, width - (float) sideMargin, y, false);
    gradient.addColour (0.5, middle);
    return gradient;
}

void paintHeaderLine (juce::Graphics& g, juce::Rectangle<int> header, int width)
{
    // For a header ending at y = 48 the bright line covers 48 to 49.5 and the faint glow over it
    // 45 to 52.
    const auto y = (float) header.getBottom();
    const auto length = (float) width - 2.0f * (float) sideMargin;

    g.setGradientFill (centreGlow (y, (float) width, Kst::Col::goldBright));
    g.fillRect (juce::Rectangle<float> ((float) sideMargin, y, length, 1.5f));

    g.setGradientFill (centreGlow (y, (float) width, Kst::Col::gold.withAlpha (0.25f)));
    g.fillRect (juce::Rectangle<float> ((float) sideMargin, y - 3.0f, length, 7.0f));
}

// "1.6.0" is shown as "v1.6".
juce::String shortVersion()
{
    const auto parts = juce::StringArray::fromTokens (JucePlugin_VersionString, ".", {});
    return "v" + parts[0] + "." + parts[1];
}

void paintFooter (juce::Graphics& g, juce::Rectangle<int> footer)
{
    // Built at the first paint and then kept, as its parts are fixed when the plugin is compiled.
    static const auto text = juce::String (JucePlugin_Manufacturer).toUpperCase() + "  |  "
                             + juce::String (JucePlugin_Name).toUpperCase() + "  " + shortVersion();
    g.setColour (Kst::Col::metalLight.withAlpha (0.6f));
    g.setFont (Kst::makeFont (10.5f, true, 0.2f));
    g.drawText (text, footer.withTrimmedLeft (28), juce::Justification::centredLeft, true);
}
} // namespace

void EditorBackground::setImages (const juce::Image& texture, const juce::Image& makerLogo)
{
    panelImage = texture;
    makerLogoImage = makerLogo;
}

void EditorBackground::shareWith (const ArtworkSet& artwork)
{
    sharedArtwork = &artwork;
}

void EditorBackground::rebuild (int width, int height, float pixelsPerEditorPixel)
{
    if (width <= 0 || height <= 0)
        return;

    // The costly layers are rendered once per size, for every editor that
    // draws with the same artwork.
    const auto render = [this, width, height, pixelsPerEditorPixel]
    { return renderCache (width, height, pixelsPerEditorPixel); };

    if (sharedArtwork == nullptr)
    {
        backgroundCache = render();
        return;
    }

    // The key has to name everything that changes the picture within one artwork. If the rendering
    // comes to depend on something else, add it here, or an editor could be given a picture drawn
    // for other settings.
    const auto key = juce::String (width) + "x" + juce::String (height) + " at " + juce::String (pixelsPerEditorPixel) + (panelImage.isValid() ? " textured" : " plain");
    backgroundCache = sharedArtwork->sharedPicture ("background " + key, render);
}

juce::Image EditorBackground::renderCache (int width, int height, float pixelsPerEditorPixel) const
{
    juce::Image cache (juce::Image::ARGB, (int) ((float) width * pixelsPerEditorPixel), (int) ((float) height * pixelsPerEditorPixel), true);

    // The texture's resampling and the vignette take most of an editor's
    // first open: bands of rows are drawn side by side, each into an image of
    // its own (clips of one image drawn from several threads would race on
    // that image's change notifications), then copied into the cache.
    constexpr int bands = 4;
    // Rounded up, so four bands always cover the height: 1322 rows give bands of 331, and the
    // intersection below cuts the last to 329. Any height above zero gives at least 1, so the loop
    // moves on.
    const auto bandHeight = (cache.getHeight() + bands - 1) / bands;
    std::vector<std::pair<int, std::future<juce::Image>>> drawnBands;

    for (int top = 0; top < cache.getHeight(); top += bandHeight)
    {
        const auto rows = cache.getBounds().withTop (top).withHeight (bandHeight).getIntersection (cache.getBounds());
        // The library may start a thread or put the work off until get(), and the picture is the
        // same either way. The bands read panelImage at the same time, so it must not change
        // before all of them are done.
        drawnBands.emplace_back (top, std::async (std::launch::async | std::launch::deferred, &EditorBackground::drawCacheRows, this, rows, width, height, pixelsPerEditorPixel));
    }

    // get() waits for its band, and only the calling thread writes to the cache.
    for (auto& [top, band] : drawnBands)
        copyRows (band.get(), cache, top);
    return cache;
}

// Through the transform of the whole cache, so the rows come out as they
// would in one drawing.
juce::Image EditorBackground::drawCacheRows (juce::Rectangle<int> rows, int width, int height, float pixelsPerEditorPixel) const
{
    juce::Image band (juce::Image::ARGB, rows.getWidth(), rows.getHeight(), true);
    juce::Graphics g (band);
    // Scaling comes first, so the shift is in cache pixels: at scale 2, editor y 165 is cache row
    // 330, which becomes row 0 of a band starting there.
    g.addTransform (juce::AffineTransform::scale (pixelsPerEditorPixel).translated (0.0f, (float) -rows.getY()));

    fillBaseGradient (g, width, height);
    if (! panelImage.isValid())
        return band;

    drawTexture (g, panelImage, (float) width, (float) height);
    drawVignette (g, (float) width, (float) height);
    drawFrameLines (g, (float) width, (float) height);
    return band;
}

// Images are reference-counted, so this drops only this object's hold on them. The texture goes
// too: a later rebuild() gives the plain gradient unless setImages() is called first.
void EditorBackground::releaseCache()
{
    panelImage = {};
    backgroundCache = {};
}

void EditorBackground::paint (juce::Graphics& g, const EditorLayout::Areas& areas, int width, int height) const
{
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);

    if (backgroundCache.isValid())
        g.drawImage (backgroundCache, juce::Rectangle<int> (width, height).toFloat());
    else
        fillBaseGradient (g, width, height);

    paintHeader (g, areas.header);
    paintHeaderLine (g, areas.header, width);
    paintFooter (g, areas.footer);
}

void EditorBackground::paintHeader (juce::Graphics& g, juce::Rectangle<int> header) const
{
    if (makerLogoImage.isValid())
    {
        // The wordmark fills the header less 6 px above and below, at most 150 px wide.
        const auto available = juce::jmax (0, juce::jmax (0, header.getHeight() - 6) - 6);
        const auto aspect = (float) makerLogoImage.getWidth() / (float) makerLogoImage.getHeight();
        auto boxWidth = aspect * (float) available;
        auto boxHeight = (float) available;
        // Capping the width shrinks the height with it. In a 48 px header 36 px are available, so
        // a logo of aspect 6 would be 216 wide; it becomes 150 x 25 with its top at 24 - 12.5 =
        // 11.5.
        if (boxWidth > 150.0f)
        {
            boxWidth = 150.0f;
            boxHeight = 150.0f / aspect;
        }

        const auto left = (float) (header.getX() + sideMargin);
        const auto top = (float) (header.getY() + 6 + available / 2) - boxHeight / 2.0f;
        g.drawImage (makerLogoImage, { left, top, boxWidth, boxHeight }, juce::RectanglePlacement::centred);
    }

    const auto textWidth = juce::jmax (0, header.getWidth() - sideMargin);
    g.setColour (Kst::Col::metalLight);
    g.setFont (Kst::makeFont (20.0f, true, 0.3f));
    // Both texts sit on the bottom of their boxes: in a 48 px header the title's box ends at 32
    // and the line below it at 45.
    g.drawText (juce::String (JucePlugin_Name).toUpperCase(), header.withWidth (textWidth).withHeight (juce::jmax (0, header.getHeight() - 16)), juce::Justification::bottomRight, true);

    g.setColour (Kst::Col::gold);
    g.setFont (Kst::makeFont (10.0f, true, 0.35f));
    g.drawText ("SPACE / TONE / DUCKING", header.withWidth (textWidth).withHeight (juce::jmax (0, header.getHeight() - 3)), juce::Justification::bottomRight, true);
}
