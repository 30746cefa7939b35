/*
 * Supplies the shared drawing style: fonts, sunken panels, and the painting of buttons, combo
 * boxes, the resize grip and knobs. The constructor fills in the standard JUCE colour ids, so
 * parts without an override here, such as popup menus and text editors, take the same palette. A
 * knob is built in layers, from shadow through filmstrip frame and track to the value arc. Its
 * proportion picks the frame and also sets where the arc ends, so the two agree.
 */
#include "gui/KstLookAndFeel.h"

#include <cmath>

namespace Kst
{
namespace
{
    juce::PathStrokeType arcStroke (float thickness)
    {
        return { thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded };
    }

    juce::Path arcPath (juce::Point<float> centre, float radius, float fromAngle, float toAngle)
    {
        juce::Path arc;
        // The last argument starts a new sub-path; otherwise a line would lead from the path's
        // origin to the start of the arc.
        arc.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, fromAngle, toAngle, true);
        return arc;
    }

    juce::ColourGradient verticalGoldGradient (juce::Rectangle<float> r)
    {
        // Both ends share the same x, so the colour changes only with height; false makes the
        // gradient linear.
        return { Col::goldBright, r.getX(), r.getY(), Col::gold, r.getX(), r.getBottom(), false };
    }
} // namespace

// The kerning is a proportion of the font height: 0.05 at height 13 adds 0.65 between characters.
juce::Font makeFont (float height, bool bold, float extraKerning)
{
    // JUCE 7 has no FontOptions: the height-and-style constructor makes the same font.
    return juce::Font (height, bold ? juce::Font::bold : juce::Font::plain).withExtraKerningFactor (extraKerning);
}

juce::Rectangle<float> nonNegativeRect (float x, float y, float w, float h)
{
    return { x, y, juce::jmax (0.0f, w), juce::jmax (0.0f, h) };
}

void paintPanel (juce::Graphics& g, juce::Rectangle<float> area, float cornerSize)
{
    const auto x = area.getX(), y = area.getY(), w = area.getWidth(), h = area.getHeight();

    g.setColour (juce::Colours::black.withAlpha (0.38f));
    g.fillRoundedRectangle (area, cornerSize);

    g.setGradientFill ({ Col::metalLight.withAlpha (0.35f), x, y, Col::metalDark.withAlpha (0.1f), x + w, y + h, false });
    // A one pixel line straddles its path, so the half pixel inset keeps it inside the area and,
    // unscaled, on whole pixels.
    g.drawRoundedRectangle (nonNegativeRect (x + 0.5f, y + 0.5f, w - 1.0f, h - 1.0f), cornerSize, 1.0f);

    // The shade along the top covers the outline there, corners included, so
    // the corners run on into the bevel line beneath it.
    constexpr float shadeHeight = 2.0f;
    {
        // The clip lasts only for this block, so the bevel below is drawn without it.
        const juce::Graphics::ScopedSaveState withinThePanel (g);
        juce::Path panel;
        panel.addRoundedRectangle (area, cornerSize);
        g.reduceClipRegion (panel);
        g.setColour (juce::Colours::black.withAlpha (0.85f));
        g.fillRect (juce::Rectangle<float> (x, y, w, shadeHeight));
    }

    // The bevel reaches the outline's corner arcs, at the middle of its row.
    const auto radius = cornerSize - 0.5f, rise = juce::jmax (0.0f, cornerSize - shadeHeight - 0.5f);
    // Takes the corner as a circle centred cornerSize in from both edges and uses Pythagoras to
    // find where the bevel's row meets it. For a corner of 10, the radius is 9.5 and the rise 7.5,
    // so the half chord is the root of 34, about 5.83, and the inset about 4.17. For a corner of 2
    // the rise is held at zero and the inset is 0.5.
    const auto bevelInset = cornerSize - std::sqrt (juce::jmax (0.0f, radius * radius - rise * rise));
    g.setColour (Col::metalLight.withAlpha (0.1f));
    g.fillRect (nonNegativeRect (x + bevelInset, y + shadeHeight, w - 2.0f * bevelInset, 1.0f));
}

LookAndFeel::LookAndFeel()
{
    setPaletteColours();
}

LookAndFeel::~LookAndFeel() = default;

// These apply where a component has not set a colour of its own, which JUCE looks up first.
void LookAndFeel::setPaletteColours()
{
    setColour (juce::Slider::textBoxTextColourId, Col::text);
    // A transparent outline and background leave just the number showing under a knob.
    setColour (juce::Slider::textBoxOutlineColourId, juce::Colours::transparentBlack);
    setColour (juce::Slider::textBoxBackgroundColourId, juce::Colours::transparentBlack);
    setColour (juce::Label::textColourId, Col::text);
    setColour (juce::ComboBox::backgroundColourId, Col::bg);
    setColour (juce::ComboBox::textColourId, Col::text);
    setColour (juce::ComboBox::outlineColourId, Col::metalDark.withAlpha (0.6f));
    setColour (juce::ComboBox::arrowColourId, Col::gold);
    setColour (juce::PopupMenu::backgroundColourId, Col::panel);
    setColour (juce::PopupMenu::textColourId, Col::text);
    setColour (juce::PopupMenu::highlightedBackgroundColourId, Col::gold);
    setColour (juce::PopupMenu::highlightedTextColourId, Col::bg);
    setColour (juce::TextButton::buttonColourId, Col::bg);
    setColour (juce::TextButton::textColourOffId, Col::text);
    setColour (juce::TextButton::textColourOnId, Col::bg);
    setColour (juce::TextEditor::backgroundColourId, Col::bg);
    setColour (juce::TextEditor::textColourId, Col::text);
    setColour (juce::TextEditor::highlightColourId, Col::gold.withAlpha (0.5f));
    setColour (juce::TextEditor::highlightedTextColourId, Col::text);
    setColour (juce::TextEditor::outlineColourId, Col::gold.withAlpha (0.6f));
    setColour (juce::TextEditor::focusedOutlineColourId, Col::goldBright);
    setColour (juce::CaretComponent::caretColourId, Col::goldBright);
    setColour (juce::BubbleComponent::backgroundColourId, Col::panel);
    setColour (juce::BubbleComponent::outlineColourId, Col::gold);
}

// Only stores the pending strip; drawKnobBody asks for the finished one.
void LookAndFeel::setKnobFilmstrip (PendingFilmstrip knobStrip)
{
    knobFilmstrip = std::move (knobStrip);
}

void LookAndFeel::drawButtonBackground (juce::Graphics& g,
                                        juce::Button& button,
                                        const juce::Colour&,
                                        bool shouldDrawButtonAsHighlighted,
                                        bool shouldDrawButtonAsDown)
{
    const auto r = nonNegativeRect (0.5f, 0.5f, (float) button.getWidth() - 1.0f, (float) button.getHeight() - 1.0f);
    auto outline = Col::gold;

    // The order of the cases is the priority: a toggled button looks the same when pressed or
    // hovered, and pressing wins over hovering.
    if (button.getToggleState())
    {
        g.setColour (Col::goldBright.withAlpha (0.18f));
        // The halo is painted before the body, which then covers all but a rim 1.5 pixels wide.
        g.fillRoundedRectangle (nonNegativeRect (r.getX() - 1.5f, r.getY() - 1.5f, r.getWidth() + 3.0f, r.getHeight() + 3.0f), 6.0f);
        g.setGradientFill (verticalGoldGradient (r));
    }
    else if (shouldDrawButtonAsDown)
    {
        g.setGradientFill (verticalGoldGradient (r));
    }
    else if (shouldDrawButtonAsHighlighted)
    {
        g.setColour (Col::gold.withAlpha (0.22f));
    }
    else
    {
        g.setColour (Col::bg);
        outline = Col::metalDark.withAlpha (0.6f);
    }

    // Fills with the colour or gradient the chosen branch left set, so each branch must set one.
    g.fillRoundedRectangle (r, 5.0f);
    g.setColour (outline);
    g.drawRoundedRectangle (r, 5.0f, 1.0f);
}

void LookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool shouldDrawButtonAsDown)
{
    // Must match the cases that get the gold gradient in drawButtonBackground. Hovering gives only
    // a faint tint, so the text stays light there.
    const auto onGold = shouldDrawButtonAsDown || button.getToggleState();
    g.setFont (makeFont (13.0f, true, 0.05f));
    g.setColour (onGold ? Col::bg : Col::text);
    g.drawText (button.getButtonText(), button.getLocalBounds(), juce::Justification::centred, true);
}

void LookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int, juce::ComboBox& box)
{
    const auto w = (float) width, h = (float) height;

    g.setColour (box.findColour (juce::ComboBox::backgroundColourId));
    g.fillRoundedRectangle ({ 0.0f, 0.0f, w, h }, 5.0f);

    g.setColour (box.hasKeyboardFocus (false) ? Col::gold : box.findColour (juce::ComboBox::outlineColourId));
    g.drawRoundedRectangle (nonNegativeRect (0.5f, 0.5f, w - 1.0f, h - 1.0f), 5.0f, 1.0f);

    // The integer division keeps the middle on a whole pixel: a height of 25 gives 12.
    const auto midY = (float) (height / 2);
    juce::Path arrow;
    // Measured from the right edge: in a box 200 wide the arrow spans 180 to 188 with its tip at
    // 184.
    arrow.addTriangle (w - 20.0f, midY - 2.0f, w - 12.0f, midY - 2.0f, w - 16.0f, midY + 3.0f);
    g.setColour (Col::gold);
    g.fillPath (arrow);
}

juce::Font LookAndFeel::getComboBoxFont (juce::ComboBox&)
{
    return makeFont (14.0f, true, 0.0f);
}

juce::Font LookAndFeel::getLabelFont (juce::Label&)
{
    return makeFont (12.0f, true, 0.12f);
}

void LookAndFeel::drawCornerResizer (juce::Graphics& g, int w, int h, bool isMouseOver, bool isMouseDragging)
{
    // Three short diagonals in the metal's colour, gold while in use.
    const auto colour = isMouseOver || isMouseDragging ? Col::gold : Col::metalDark.withAlpha (0.45f);
    const auto width = (float) w, height = (float) h;
    g.setColour (colour);
    // Each line runs from the bottom edge to the right edge, and a larger offset lies nearer the
    // corner. At 16 x 16, 0.25 joins (4, 14) to (14, 4) and 0.75 joins (12, 14) to (14, 12).
    for (const auto offset : { 0.25f, 0.5f, 0.75f })
        g.drawLine (width * offset, height - 2.0f, width - 2.0f, height * offset, 1.2f);
}

void LookAndFeel::drawRotarySlider (juce::Graphics& g,
                                    int x,
                                    int y,
                                    int width,
                                    int height,
                                    float sliderPosProportional,
                                    float rotaryStartAngle,
                                    float rotaryEndAngle,
                                    juce::Slider&)
{
    const auto reducedW = (float) juce::jmax (0, width - 8);
    const auto reducedH = (float) juce::jmax (0, height - 8);
    // The knob lives in the largest square that fits inside a 4 pixel margin, centred in the
    // space. For 90 x 79 at the origin, the reduced sides are 82 and 71, so d is 71 and the square
    // starts at (9.5, 4).
    const auto d = juce::jmin (reducedW, reducedH);
    const auto squareX = (float) x + 4.0f + reducedW / 2.0f - d / 2.0f;
    const auto squareY = (float) y + 4.0f + reducedH / 2.0f - d / 2.0f;

    // The knob is drawn smaller than the square to leave room for the arcs. With d = 71 its half
    // width is about 30.5, while the arcs run at radius 34.5.
    const auto inset = 0.07f * d;
    const juce::Rectangle<float> knob (squareX + inset, squareY + inset, juce::jmax (0.0f, d - 2.0f * inset), juce::jmax (0.0f, d - 2.0f * inset));
    const auto centre = knob.getCentre();
    // Maps 0 to the start angle and 1 to the end: halfway between 215 and 505 degrees is 360,
    // twelve o'clock.
    const auto angle = rotaryStartAngle + sliderPosProportional * (rotaryEndAngle - rotaryStartAngle);

    const auto shadowDiameter = juce::jmax (0.0f, knob.getWidth() + 0.1f * d);
    g.setGradientFill ({ juce::Colours::black.withAlpha (0.65f), centre, juce::Colours::transparentBlack, centre.translated (0.0f, 0.6f * shadowDiameter), true });
    // Lies under the knob body and sits 3 pixels lower, so more of the shadow shows below the
    // knob.
    g.fillEllipse (juce::Rectangle<float> (shadowDiameter, shadowDiameter).withCentre (centre.translated (0.0f, 3.0f)));

    drawKnobBody (g, knob, sliderPosProportional);

    const auto radius = d / 2.0f - 1.0f;
    g.setColour (Col::metalDark.withAlpha (0.15f));
    // The faint full sweep goes first, so the value arc covers the part already reached.
    g.strokePath (arcPath (centre, radius, rotaryStartAngle, rotaryEndAngle), arcStroke (3.0f));

    const auto valueArc = arcPath (centre, radius, rotaryStartAngle, angle);
    // Three strokes over the same arc, each narrower and stronger than the last, make a soft glow
    // round the 3 pixel line.
    g.setColour (Col::gold.withAlpha (0.12f));
    g.strokePath (valueArc, arcStroke (9.0f));
    g.setColour (Col::gold.withAlpha (0.28f));
    g.strokePath (valueArc, arcStroke (6.0f));
    g.setGradientFill ({ Col::gold, knob.getBottomLeft(), Col::goldBright, knob.getTopRight(), false });
    g.strokePath (valueArc, arcStroke (3.0f));
}

void LookAndFeel::drawKnobBody (juce::Graphics& g, juce::Rectangle<float> knobArea, float proportion) const
{
    const auto& strip = knobFilmstrip.get();
    // Without a valid strip only the body is left out; the caller still draws the shadow and arcs,
    // so the value stays readable.
    if (! strip.isValid())
        return;

    const auto lastFrame = strip.frameCount() - 1;
    const auto frameSize = strip.frameSize();

    // Adding 0.5 before the cast rounds to the nearest frame. With 101 frames, 0.256 gives 26.1
    // and so frame 26, while 1.0 gives 100.5 and so frame 100, the last. Proportions from 0 to 1
    // therefore stay within the strip.
    g.drawImage (strip.frame ((int) ((float) lastFrame * proportion + 0.5f)),
                 (int) knobArea.getX(),
                 (int) knobArea.getY(),
                 (int) knobArea.getWidth(),
                 (int) knobArea.getHeight(),
                 0,
                 0,
                 frameSize,
                 frameSize,
                 false);
}
} // namespace Kst
