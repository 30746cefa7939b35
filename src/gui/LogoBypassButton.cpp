/*
 * Draws a logo that works as a toggle button, where on means bypassed. The emblem's box is fitted
 * to the button and the glow circle is derived from that box, so both shrink together when the
 * button is pressed. Painting goes from glow to emblem to tag, each over the one before. Without a
 * valid image nothing is painted and the glow has empty bounds.
 */
#include "gui/LogoBypassButton.h"

#include "gui/KstLookAndFeel.h"

namespace
{
void drawBypassTag (juce::Graphics& g, int w, int h)
{
    // The tag sits on the bottom edge, 11 pixels high, or fills the whole height of a shorter
    // button.
    const auto tagHeight = juce::jmin (h, 11);
    const auto tagY = h - tagHeight;

    g.setColour (juce::Colours::black.withAlpha (0.65f));
    g.fillRoundedRectangle (Kst::nonNegativeRect (1.0f, (float) tagY + 1.0f, (float) w - 2.0f, (float) tagHeight - 2.0f), 2.0f);

    g.setColour (Kst::Col::goldBright);
    g.setFont (Kst::makeFont (8.5f, true, 0.15f));
    g.drawText ("BYPASS", juce::Rectangle<int> (0, tagY, w, tagHeight), juce::Justification::centred, true);
}
} // namespace

LogoBypassButton::LogoBypassButton()
    : juce::Button ("Bypass")
{
    // The click itself flips the toggle state, which the paint methods read as the bypass state.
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

    // Keeps the image's proportions: a 300 x 200 logo at height 40 needs a width of 60.
    return juce::roundToInt ((float) logoImage.getWidth() * (float) height / (float) logoImage.getHeight());
}

juce::Rectangle<float> LogoBypassButton::logoBox (bool shouldDrawButtonAsDown) const
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    // Callers check the image first, since a null image has zero height and no usable ratio.
    const auto aspect = (float) logoImage.getWidth() / (float) logoImage.getHeight();
    // When the full width would need more height than there is, the height sets the size instead.
    // With an aspect of 2, a 100 x 40 button would need 50, so the box becomes 80 x 40, centred.
    const auto boxWidth = w / aspect > h ? aspect * h : w;
    const auto boxHeight = w / aspect > h ? h : w / aspect;
    const juce::Rectangle<float> box (w / 2.0f - boxWidth / 2.0f, h / 2.0f - boxHeight / 2.0f, boxWidth, boxHeight);

    if (! shouldDrawButtonAsDown)
        return box;

    // Pressing takes one pixel off each side and leaves the centre where it was.
    return Kst::nonNegativeRect (box.getX() + 1.0f, box.getY() + 1.0f, boxWidth - 2.0f, boxHeight - 2.0f);
}

// The radial glow fades out at 0.9 of the emblem's height from its centre:
// all of that circle is filled, so the glow ends where it has faded.
juce::Rectangle<float> LogoBypassButton::glowCircle (bool shouldDrawButtonAsDown) const
{
    const auto box = logoBox (shouldDrawButtonAsDown);
    const auto radius = 0.9f * box.getHeight();
    // For a box 40 high the circle is 72 across, so it can reach well outside the button.
    return juce::Rectangle<float> (2.0f * radius, 2.0f * radius).withCentre (box.getCentre());
}

juce::Rectangle<int> LogoBypassButton::glowBounds() const
{
    if (! logoImage.isValid())
        return {};
    // Uses the unpressed circle, the larger of the two, so the pressed glow fits inside these
    // bounds as well.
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
    // Hovering gives the same strength in both states; only the colour then tells them apart.
    const auto glowAlpha = shouldDrawButtonAsHighlighted ? 0.5f : (bypassed ? 0.18f : 0.32f);
    // The end point is one radius below the centre, so the fade finishes exactly at the circle's
    // edge.
    g.setGradientFill ({ glowBase.withAlpha (glowAlpha), centre, juce::Colours::transparentBlack, centre.translated (0.0f, 0.5f * circle.getHeight()), true });
    g.fillEllipse (circle);
}

void LogoBypassButton::paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    if (! logoImage.isValid())
        return;

    paintGlow (g, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);

    const auto bypassed = getToggleState();
    const auto box = logoBox (shouldDrawButtonAsDown);
    // Has to follow paintGlow, which sets a fill of its own; drawImage takes the opacity in force
    // when it is called.
    g.setOpacity (bypassed ? 0.35f : 1.0f);
    g.drawImage (logoImage, box, juce::RectanglePlacement::centred);
    g.setOpacity (1.0f);

    if (bypassed)
        drawBypassTag (g, getWidth(), getHeight());
}
