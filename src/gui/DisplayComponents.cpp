/*
 * Paints the level meter, the row of ducking segments and the logo that serves as bypass switch,
 * with its glow. The meters keep no timing of their own: they draw whatever their public fields
 * hold when paint runs. The logo's glow is worked out once, in LogoBypassButton, and drawn in two
 * pieces, within the button by the button and around it by LogoGlowSpill. The spill listens to the
 * button for state and position, so the two pieces stay joined.
 */
#include "gui/DisplayComponents.h"

#include "gui/KstLookAndFeel.h"
#include "gui/ShrunkImage.h"

namespace
{
constexpr int captionHeight = 20;

void drawCaption (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area)
{
    g.setColour (Kst::Col::metalLight);
    g.setFont (Kst::makeFont (11.0f, true, 0.2f));
    g.drawText (text, area, juce::Justification::centred, true);
}

// The square moved by less than a device pixel so that it starts on a whole
// one and spans `deviceSide` of them: a frame shrunk to that many pixels then
// lands pixel on pixel instead of being blurred across two. The top-level
// component starts on a whole device pixel, in a window or a snapshot.
juce::Rectangle<float> onWholeDevicePixels (const juce::Component& component, juce::Rectangle<int> square, float deviceScale, int deviceSide)
{
    // Dividing by the width in the top-level component takes out any scaling in between, giving
    // device pixels per top-level unit. At 1.25 an origin of 11 lies at 13.75; it rounds to 14,
    // and the square moves by 0.25 / 1.25 = 0.2. The square must not be empty, or the division has
    // no meaning.
    const auto inTopLevel = component.getTopLevelComponent()->getLocalArea (&component, square.toFloat());
    const auto topLevelToDevice = deviceScale * (float) square.getWidth() / inTopLevel.getWidth();
    const auto deviceOrigin = inTopLevel.getPosition() * topLevelToDevice;
    const auto shift = (deviceOrigin.roundToInt().toFloat() - deviceOrigin) / deviceScale;
    return { (float) square.getX() + shift.x, (float) square.getY() + shift.y, (float) deviceSide / deviceScale, (float) deviceSide / deviceScale };
}

void drawBypassTag (juce::Graphics& g, int w, int h)
{
    // The tag sits on the bottom edge, 11 high, or as high as a button that is lower than that.
    const auto tagHeight = juce::jmin (h, 11);
    const auto tagY = h - tagHeight;

    g.setColour (juce::Colours::black.withAlpha (0.65f));
    g.fillRoundedRectangle (Kst::nonNegativeRect (1.0f, (float) tagY + 1.0f, (float) w - 2.0f, (float) tagHeight - 2.0f), 2.0f);

    g.setColour (Kst::Col::goldBright);
    g.setFont (Kst::makeFont (8.5f, true, 0.15f));
    g.drawText ("BYPASS", juce::Rectangle<int> (0, tagY, w, tagHeight), juce::Justification::centred, true);
}
} // namespace

VUMeter::VUMeter()
{
    setInterceptsMouseClicks (false, false);
}

VUMeter::~VUMeter() = default;

void VUMeter::setFilmstrip (const PendingFilmstrip& newFilmstrip)
{
    filmstrip = newFilmstrip;
    // The kept frame belongs to the old strip, and its index and size could match the new one's,
    // so it has to be dropped here.
    shrunk = {};
    shrunkFrom = -1;
    repaint();
}

void VUMeter::setCaption (const juce::String& newCaption)
{
    caption = newCaption;
    repaint();
}

void VUMeter::paint (juce::Graphics& g)
{
    const auto& strip = filmstrip.get();
    if (! strip.isValid())
        return;

    const auto w = getWidth(), h = getHeight();
    // The caption takes its height first and the meter gets the rest. At 100 by 140 the caption
    // has 20, leaving 120, so the square is 100 a side and starts at y = 60 - 50 = 10.
    const auto ch = juce::jmin (h, captionHeight);
    const auto meterHeight = h - ch;
    const auto side = juce::jmin (w, meterHeight);
    const auto frameSize = strip.frameSize();
    const juce::Rectangle<int> square (w / 2 - side / 2, meterHeight / 2 - side / 2, side, side);

    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    // A frame drawn smaller than the strip's is shrunk first, so the scale's
    // fine figures stay even; drawn as large or larger, it is drawn as it is.
    const auto deviceScale = g.getInternalContext().getPhysicalPixelScaleFactor();
    // A side of 100 at scale 1.5 covers 150 device pixels: a strip with frames of 200 is shrunk to
    // 150, one with frames of 128 is drawn directly.
    const auto deviceSide = juce::roundToInt ((float) side * deviceScale);
    if (deviceSide > 0 && deviceSide < frameSize)
        g.drawImage (shrunkFrame (strip, frameIndex, deviceSide), onWholeDevicePixels (*this, square, deviceScale, deviceSide));
    else
        g.drawImage (strip.frame (frameIndex), square.getX(), square.getY(), side, side, 0, 0, frameSize, frameSize);

    if (caption.isNotEmpty())
        drawCaption (g, caption, juce::Rectangle<int> (0, meterHeight, w, ch).toFloat());
}

const juce::Image& VUMeter::shrunkFrame (const Filmstrip& strip, int index, int side)
{
    // The index is brought to the strip's own form before the comparison, as shrunkFrom stores
    // that form.
    index = strip.heldIndex (index);
    // Frames are square, so the width alone tells whether the size still fits. The returned
    // reference is to the kept image, which the next call may replace.
    if (! shrunk.isValid() || shrunkFrom != index || shrunk.getWidth() != side)
    {
        shrunk = shrunkByArea (strip.frame (index), { strip.frameSize(), strip.frameSize() }, side, side);
        shrunkFrom = index;
    }
    return shrunk;
}

DuckMeter::DuckMeter()
{
    setInterceptsMouseClicks (false, false);
}

DuckMeter::~DuckMeter() = default;

void DuckMeter::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    const auto ch = juce::jmin (h, (float) captionHeight);
    const auto top = (h - ch - 14.0f) / 2.0f;
    // Each cell leaves a gap of 2 between segments: a width of 140 gives cells of 10, with
    // segments 8 wide at x = 1, 11, 21 and so on.
    const auto cell = w / (float) segmentCount;
    const auto segmentWidth = cell - 2.0f;

    for (int i = 0; i < segmentCount; ++i)
    {
        const auto x = (float) i * cell + 1.0f;

        // A count of zero or less lights nothing, and one beyond segmentCount lights the whole
        // row.
        if (i < litSegments)
        {
            const auto colour = Kst::Col::gold.interpolatedWith (Kst::Col::goldBright, (float) i / (float) segmentCount);
            // The faint halo reaches 1.5 past the segment on each side, hence 14 + 3 = 17 high,
            // and is drawn first so that the segment covers its middle.
            g.setColour (colour.withAlpha (0.25f));
            g.fillRoundedRectangle (Kst::nonNegativeRect (x - 1.5f, top - 1.5f, segmentWidth + 3.0f, 17.0f), 3.0f);
            g.setColour (colour);
        }
        else
        {
            g.setColour (Kst::Col::metalDark.withAlpha (0.15f));
        }

        g.fillRoundedRectangle ({ x, top, segmentWidth, 14.0f }, 2.0f);
    }

    drawCaption (g, "DUCK", { 0.0f, h - ch, w, ch });
}

LogoBypassButton::LogoBypassButton()
    : juce::Button ("Bypass")
{
    setClickingTogglesState (true);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

LogoBypassButton::~LogoBypassButton() = default;

void LogoBypassButton::setLogoImage (const juce::Image& newLogoImage)
{
    logoImage = newLogoImage;
    repaint();
}

int LogoBypassButton::widthForHeight (int height) const
{
    if (! logoImage.isValid())
        return 46;

    // Keeps the image's proportions: 300 by 100 at a height of 40 gives 120.
    return juce::roundToInt ((float) logoImage.getWidth() * (float) height / (float) logoImage.getHeight());
}

juce::Rectangle<float> LogoBypassButton::logoBox (bool shouldDrawButtonAsDown) const
{
    // Fits the emblem into the button, centred and in proportion. An image of aspect 3 in a 90 by
    // 40 button would be 30 high at full width, which fits, so the box is 90 by 30 at y = 5.
    // Callers check first that the image is valid, because its height is a divisor here. A pressed
    // button draws the box 1 smaller on each side.
    const auto w = (float) getWidth(), h = (float) getHeight();
    const auto aspect = (float) logoImage.getWidth() / (float) logoImage.getHeight();
    const auto boxWidth = w / aspect > h ? aspect * h : w;
    const auto boxHeight = w / aspect > h ? h : w / aspect;
    const juce::Rectangle<float> box (w / 2.0f - boxWidth / 2.0f, h / 2.0f - boxHeight / 2.0f, boxWidth, boxHeight);

    if (! shouldDrawButtonAsDown)
        return box;

    return Kst::nonNegativeRect (box.getX() + 1.0f, box.getY() + 1.0f, boxWidth - 2.0f, boxHeight - 2.0f);
}

// The radial glow fades out at 0.9 of the emblem's height from its centre:
// all of that circle is filled, so the glow ends where it has faded.
juce::Rectangle<float> LogoBypassButton::glowCircle (bool shouldDrawButtonAsDown) const
{
    // A box 30 high gives a radius of 27. Centred at y = 20 in a button 40 high, the circle runs
    // from -7 to 47, so 7 spill out above and below.
    const auto box = logoBox (shouldDrawButtonAsDown);
    const auto radius = 0.9f * box.getHeight();
    return juce::Rectangle<float> (2.0f * radius, 2.0f * radius).withCentre (box.getCentre());
}

juce::Rectangle<int> LogoBypassButton::glowBounds() const
{
    if (! logoImage.isValid())
        return {};
    // The unpressed circle is the larger of the two and shares its centre with the pressed one, so
    // these bounds hold both.
    return glowCircle (false).getSmallestIntegerContainer();
}

void LogoBypassButton::paintGlow (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) const
{
    if (! logoImage.isValid())
        return;

    const auto bypassed = getToggleState();
    const auto circle = glowCircle (shouldDrawButtonAsDown);
    const auto centre = circle.getCentre();

    const auto glowBase = bypassed ? Kst::alertRed : Kst::Col::goldBright;
    // Hovering wins over the bypass state, so a bypassed logo also brightens under the mouse, in
    // red.
    const auto glowAlpha = shouldDrawButtonAsHighlighted ? 0.5f : (bypassed ? 0.18f : 0.32f);
    // The gradient's second point lies on the circle's lower edge, which makes its radius that of
    // the circle filled next.
    g.setGradientFill ({ glowBase.withAlpha (glowAlpha), centre, juce::Colours::transparentBlack, centre.translated (0.0f, 0.5f * circle.getHeight()), true });
    g.fillEllipse (circle);
}

void LogoBypassButton::paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    if (! logoImage.isValid())
        return;

    // The glow goes down first, so the emblem lies over it.
    paintGlow (g, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);

    const auto bypassed = getToggleState();
    const auto box = logoBox (shouldDrawButtonAsDown);
    g.setOpacity (bypassed ? 0.35f : 1.0f);
    g.drawImage (logoImage, box, juce::RectanglePlacement::centred);
    g.setOpacity (1.0f);

    if (bypassed)
        drawBypassTag (g, getWidth(), getHeight());
}

LogoGlowSpill::LogoGlowSpill (LogoBypassButton& logoButton)
    : button (logoButton)
{
    setInterceptsMouseClicks (false, false);
    // Both registrations are undone in the destructor through the same reference, so the button
    // must outlive this component.
    button.addListener (this);
    button.addComponentListener (this);
}

LogoGlowSpill::~LogoGlowSpill()
{
    button.removeComponentListener (this);
    button.removeListener (this);
}

// Around the button, and only there: the button paints the glow within itself.
void LogoGlowSpill::paint (juce::Graphics& g)
{
    // Subtracting this component's position puts the button's bounds into its own coordinates,
    // which works because both share a parent. The clip uses those coordinates and so must be set
    // before the origin moves to the button's corner, where paintGlow expects it.
    const auto buttonArea = button.getBounds() - getPosition();
    g.excludeClipRegion (buttonArea);
    g.setOrigin (buttonArea.getPosition());
    button.paintGlow (g, button.isOver(), button.isDown());
}

void LogoGlowSpill::buttonStateChanged (juce::Button*)
{
    repaint();
}

void LogoGlowSpill::componentMovedOrResized (juce::Component&, bool, bool)
{
    // The glow's bounds are relative to the button, and adding its position gives the parent's
    // coordinates. Without a valid logo they are empty, so the image belongs in place before the
    // button is laid out.
    setBounds (button.glowBounds() + button.getPosition());
}
