/*
 * Paints the frames of a needle meter in three layers. The dial (bezel, face and print) and the
 * cover (pivot cap and glass) are the same in all frames, so paintVuMeterStrip paints them once
 * and draws just the needle anew between them. Positions are in pixels of the 1x frame and are
 * enlarged by a transform or by atScale. Print and needle share one pivot and one angle
 * convention, clockwise from vertical, so a change to either affects where the needle points.
 */
#include "VuMeterArt.h"

#include "ArtworkIo.h"
#include "ShadedSurface.h"
#include "SharpShadow.h"

namespace Art
{
namespace
{
    constexpr int kFrameSize = 220;
    constexpr int kFrameCount = 128;
    constexpr float kCentre = kFrameSize * 0.5f;
    constexpr float kFaceRadius = 95.0f;
    constexpr float kBezelRadius = 107.0f;
    constexpr float kBezelHeight = 7.0f;
    // The pivot lies 87 below the frame's centre, just inside the face, whose lowest point is at
    // 205.
    const juce::Point<float> kPivot { kCentre, 197.0f };

    constexpr float kScaleRadius = 145.0f; // the main arc, seen from the pivot
    constexpr float kPercentRadius = 124.0f; // the percentage arc under it
    constexpr float kScaleLeftDegrees = -26.0f;
    constexpr float kScaleRightDegrees = 23.0f;
    // The tip passes the main arc by 6, so it reaches in among the tick marks.
    constexpr float kNeedleLength = 151.0f;

    // The stops lie 2° to the left of the printed -20 and 3° to the right of +3, so the needle can
    // rest beyond both ends of the arc.
    constexpr float kNeedleFirstDegrees = -28.0f;
    constexpr float kNeedleLastDegrees = 26.0f;

    const juce::Colour kInk { 0xff2a2826 };
    const juce::Colour kRed { 0xffc8201c };
    const juce::Colour kFaceCentre { 0xfffbf0d0 };
    const juce::Colour kFaceEdge { 0xffe4cf9b };

    // A VU needle deflects in proportion to voltage; +3 VU is full scale. The
    // printed arc runs from -20 VU at 26° left to +3 VU at 23° right, which puts
    // the -2 mark on the vertical.
    float deflection (float voltageOfFullScale)
    {
        // -20 VU is 23 dB below full scale, a voltage of about 0.071. Subtracting it puts that
        // mark at exactly -26°, and a voltage of 1 lands on 23°. For -2 VU the voltage is 0.562,
        // which gives about -0.1°. Lower voltages continue to the left of the arc: 0 gives about
        // -29.7°.
        const auto minus20 = std::pow (10.0f, -23.0f / 20.0f);
        const auto span = kScaleRightDegrees - kScaleLeftDegrees;
        return juce::degreesToRadians (kScaleLeftDegrees + span * (voltageOfFullScale - minus20) / (1.0f - minus20));
    }

    // Converts decibels below +3 VU to a voltage ratio. 0 VU is about 0.708 of full scale and
    // stands at about 7.6°.
    float vuAngle (float vu) { return deflection (std::pow (10.0f, (vu - 3.0f) / 20.0f)); }

    // 100 % is 0 VU.
    float percentAngle (float percent) { return deflection (percent / 100.0f * std::pow (10.0f, -3.0f / 20.0f)); }

    juce::Point<float> fromPivot (float radius, float angle) { return kPivot.getPointOnCircumference (radius, angle); }

    juce::Path arc (float radius, float from, float to)
    {
        juce::Path path;
        path.addCentredArc (kPivot.x, kPivot.y, radius, radius, 0.0f, from, to, true);
        return path;
    }

    void drawTick (juce::Graphics& g, float angle, float innerRadius, float outerRadius, float thickness)
    {
        g.drawLine ({ fromPivot (innerRadius, angle), fromPivot (outerRadius, angle) }, thickness);
    }

    // Text centred on a point and turned to follow the arc.
    void drawLabel (juce::Graphics& g, const juce::String& text, float radius, float angle, const juce::Font& font)
    {
        const auto centre = fromPivot (radius, angle);
        juce::Graphics::ScopedSaveState state (g);
        // Turning about the label's own centre leaves its position alone and sets the text at
        // right angles to the line from the pivot.
        g.addTransform (juce::AffineTransform::rotation (angle, centre.x, centre.y));
        g.setFont (font);
        g.drawText (text, juce::Rectangle<float> (60.0f, font.getHeight()).withCentre (centre), juce::Justification::centred, false);
    }

    juce::Font faceFont (float height, float kerning = 0.0f)
    {
        return juce::Font (height, juce::Font::bold).withHorizontalScale (0.86f).withExtraKerningFactor (kerning);
    }

    // Height of the ring between face and bezel radius. The exponent 0.8 moves the crest inwards,
    // to a radius of about 100 instead of 101, where the height is 7.
    float bezelProfile (float x, float y)
    {
        const auto r = std::hypot (x - kCentre, y - kCentre);
        const auto t = juce::jlimit (0.0f, 1.0f, (r - kFaceRadius) / (kBezelRadius - kFaceRadius));
        // Steep inner lip, rounded outer edge.
        return kBezelHeight * std::pow (std::sin (juce::MathConstants<float>::pi * std::pow (t, 0.8f)), 0.6f);
    }

    LinearColour bezelSample (float x, float y)
    {
        const auto r = std::hypot (x - kCentre, y - kCentre);

        // Stays clear where the face will go. The ring starts 1 inside the face's radius, so the
        // face painted over it later leaves no gap at the seam.
        if (r < kFaceRadius - 1.0f)
            return {};

        if (r >= kBezelRadius)
        {
            // A dark halo outside the bezel, from alpha 0.6 at its edge through 0.15 halfway to
            // nothing at 109.5, just short of the frame's edge at 110.
            const auto fade = 1.0f - juce::jmin (1.0f, (r - kBezelRadius) / 2.5f);
            return { 0.0f, 0.0f, 0.0f, 0.6f * fade * fade };
        }

        const Material glossBlack { { 0.018f, 0.018f, 0.020f }, 0.6f, 45.0f, 0.32f, 0.0f };
        // glossBlack has no brushing, so the tangent is not used and can stay empty.
        return shade (glossBlack, normalOf (bezelProfile, x, y), {});
    }

    void paintFace (juce::Graphics& g)
    {
        const auto face = juce::Rectangle<float> (2.0f * kFaceRadius, 2.0f * kFaceRadius).withCentre ({ kCentre, kCentre });
        // The gradient's centre is 20 below the face's centre, so the top of the face, 115 away,
        // lies past its radius of 95 and has the full edge colour.
        g.setGradientFill (juce::ColourGradient (kFaceCentre, kCentre, kCentre + 20.0f, kFaceEdge, kCentre, kCentre + 20.0f + kFaceRadius, true));
        g.fillEllipse (face.expanded (0.5f));
    }

    void paintMainScale (juce::Graphics& g)
    {
        // The red band covers radii 145 to 150. The ink arc is drawn afterwards so that it stays
        // visible along the band's inner edge.
        g.setColour (kRed);
        g.strokePath (arc (kScaleRadius + 2.5f, vuAngle (0.0f), vuAngle (3.0f)), juce::PathStrokeType (5.0f));
        g.setColour (kInk);
        g.strokePath (arc (kScaleRadius, vuAngle (-20.0f), vuAngle (3.0f)), juce::PathStrokeType (1.3f));

        const float majors[] = { -20.0f, -10.0f, -7.0f, -5.0f, -3.0f, -2.0f, -1.0f, 0.0f, 1.0f, 2.0f, 3.0f };
        const float minors[] = { -15.0f, -8.5f, -6.0f, -4.0f, -2.5f, -1.5f, -0.5f, 0.5f, 1.5f, 2.5f };

        for (auto vu : majors)
        {
            g.setColour (vu > 0.0f ? kRed : kInk);
            drawTick (g, vuAngle (vu), kScaleRadius - 1.0f, kScaleRadius + 8.0f, 1.6f);
        }

        for (auto vu : minors)
        {
            g.setColour (vu > 0.0f ? kRed : kInk);
            drawTick (g, vuAngle (vu), kScaleRadius - 1.0f, kScaleRadius + 5.0f, 1.1f);
        }

        const auto numbers = faceFont (12.0f);

        for (auto vu : majors)
        {
            // Numbers are printed without a sign, so the colour tells +3 from -3, helped by the
            // signs at the arc's ends.
            g.setColour (vu > 0.0f ? kRed : kInk);
            drawLabel (g, juce::String (juce::roundToInt (std::abs (vu))), kScaleRadius + 15.0f, vuAngle (vu), numbers);
        }

        const auto signs = faceFont (15.0f);
        // The signs sit inside the arc ends, clear of the needle at its stops.
        g.setColour (kInk);
        drawLabel (g, juce::String::charToString (0x2212), kScaleRadius - 9.0f, vuAngle (-20.0f) + juce::degreesToRadians (2.5f), signs);
        g.setColour (kRed);
        drawLabel (g, "+", kScaleRadius - 9.0f, vuAngle (3.0f) - juce::degreesToRadians (3.5f), signs);
    }

    void paintPercentScale (juce::Graphics& g)
    {
        // This arc runs from about -29.7° to 7.6°, so 100 % lines up with 0 VU on the main scale.
        // The colour set here also serves the ticks and labels below, as drawTick and drawLabel
        // set none.
        g.setColour (kInk.withAlpha (0.85f));
        g.strokePath (arc (kPercentRadius, percentAngle (0.0f), percentAngle (100.0f)), juce::PathStrokeType (1.0f));

        // Multiples of 20 get longer ticks, and the next loop puts the numbers at those.
        for (int percent = 0; percent <= 100; percent += 10)
            drawTick (g, percentAngle ((float) percent), kPercentRadius - (percent % 20 == 0 ? 5.0f : 3.0f), kPercentRadius + 0.5f, 1.0f);

        const auto small = faceFont (8.5f);

        for (int percent = 0; percent <= 100; percent += 20)
            drawLabel (g, juce::String (percent), kPercentRadius - 10.0f, percentAngle ((float) percent), small);

        drawLabel (g, "%", kPercentRadius - 10.0f, percentAngle (100.0f) + juce::degreesToRadians (7.5f), small);
    }

    void paintLegend (juce::Graphics& g)
    {
        g.setColour (kInk);
        g.setFont (faceFont (12.0f, 0.22f));
        g.drawText ("VU METER", juce::Rectangle<float> (120.0f, 14.0f).withCentre ({ kCentre, 150.0f }), juce::Justification::centred, false);
    }

    // The bezel's lip shades the top of the face.
    void paintFaceShadow (juce::Graphics& g)
    {
        const auto face = juce::Rectangle<float> (2.0f * kFaceRadius, 2.0f * kFaceRadius).withCentre ({ kCentre, kCentre });
        juce::Path faceOutline;
        faceOutline.addEllipse (face);
        juce::Path surround;
        surround.addRectangle (face.expanded (30.0f));
        surround.addEllipse (face);
        // Even-odd filling makes the ellipse a hole in the rectangle. The shadow of what remains
        // falls inwards over the face's rim, and its offset of 4 downwards makes it heaviest at
        // the top. The margin of 30 keeps the rectangle's outer edges too far away for their
        // shadow to reach the face.
        surround.setUsingNonZeroWinding (false);

        juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (faceOutline);
        drawShadowForPath (g, juce::DropShadow (juce::Colours::black.withAlpha (0.55f), 9, { 0, 4 }), surround);
    }

    juce::Image paintDial (int scale)
    {
        // The bezel is rendered at the final size through atScale, before the Graphics and its
        // transform exist. The layers that follow depend on their order: the face covers the
        // ring's inner edge, the print goes on the face, and the shadow comes last to darken both.
        auto dial = renderSupersampled (kFrameSize * scale, kFrameSize * scale, 4, atScale (scale, bezelSample));
        juce::Graphics g (dial);
        g.addTransform (juce::AffineTransform::scale ((float) scale));
        paintFace (g);
        paintPercentScale (g);
        paintMainScale (g);
        paintLegend (g);
        paintFaceShadow (g);
        return dial;
    }

    void paintPivotCap (juce::Graphics& g)
    {
        // The cap's radius of 15 hides the needle's lower end, as the cover is drawn over the
        // needle.
        const auto cap = juce::Rectangle<float> (30.0f, 30.0f).withCentre (kPivot);
        juce::Path dome;
        dome.addEllipse (cap);
        drawShadowForPath (g, juce::DropShadow (juce::Colours::black.withAlpha (0.5f), 5, { 0, 2 }), dome);
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff4a4a4e), kPivot.x - 4.0f, kPivot.y - 12.0f, juce::Colour (0xff060606), kPivot.x, kPivot.y + 8.0f, true));
        g.fillPath (dome);
    }

    void paintGlass (juce::Graphics& g)
    {
        juce::Path face;
        face.addEllipse (juce::Rectangle<float> (2.0f * kFaceRadius, 2.0f * kFaceRadius).withCentre ({ kCentre, kCentre }));
        juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (face);
        // The reflection fades from 16 % white at the top of the face to nothing at y = 100. The
        // ellipse reaches down to 142, so its lower edge falls where the white is already gone and
        // does not show.
        g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.16f), 0.0f, kCentre - kFaceRadius, juce::Colours::white.withAlpha (0.0f), 0.0f, kCentre - 10.0f, false));
        g.fillEllipse (kCentre - 96.0f, kCentre - 118.0f, 192.0f, 150.0f);
    }

    juce::Image paintCover (int scale)
    {
        // Starts out transparent, so that dial and needle show through wherever cap and glass
        // leave it clear.
        juce::Image cover (juce::Image::ARGB, kFrameSize * scale, kFrameSize * scale, true);
        juce::Graphics g (cover);
        g.addTransform (juce::AffineTransform::scale ((float) scale));
        paintPivotCap (g);
        paintGlass (g);
        return cover;
    }

    juce::Path needleShape (float angle)
    {
        juce::Path needle;
        // The needle is built upright with its foot at the origin, tapering from 2.6 to 0.9 wide.
        // It has to be rotated before it is moved to the pivot; the other way round it would swing
        // about the image's corner.
        needle.addQuadrilateral (-1.3f, 0.0f, 1.3f, 0.0f, 0.45f, -kNeedleLength, -0.45f, -kNeedleLength);
        needle.applyTransform (juce::AffineTransform::rotation (angle).translated (kPivot));
        return needle;
    }

    // Radians, clockwise from vertical; even steps from stop to stop.
    float needleAngle (int frameIndex)
    {
        // Dividing by 127 puts frame 127 exactly on the right stop. A step is about 0.425°, so
        // frame 66 stands almost vertical, at about 0.06°.
        const auto step = (kNeedleLastDegrees - kNeedleFirstDegrees) / (float) (kFrameCount - 1);
        return juce::degreesToRadians (kNeedleFirstDegrees + step * (float) frameIndex);
    }

    void paintNeedle (juce::Graphics& g, float angle)
    {
        const auto needle = needleShape (angle);
        // The offset does not turn with the needle, so the shadow falls down and slightly right at
        // any angle. It is painted first, to lie under the needle.
        drawShadowForPath (g, juce::DropShadow (juce::Colours::black.withAlpha (0.35f), 3, { 1, 3 }), needle);
        g.setColour (juce::Colour (0xff121212));
        g.fillPath (needle);
    }
} // namespace

juce::Image paintVuMeterStrip (int scale)
{
    const auto dial = paintDial (scale);
    const auto cover = paintCover (scale);

    // Dial and cover are captured by reference and must outlive the makeFilmstrip call below.
    const auto paintFrame = [&dial, &cover, scale] (juce::Graphics& g, int frame)
    {
        g.drawImageAt (dial, 0, 0);
        {
            // Dial and cover already have their final size, so the scale may apply to the needle
            // alone. Without this scope the cover would be enlarged a second time at 2x.
            juce::Graphics::ScopedSaveState state (g);
            g.addTransform (juce::AffineTransform::scale ((float) scale));
            paintNeedle (g, needleAngle (frame));
        }
        g.drawImageAt (cover, 0, 0);
    };

    return makeFilmstrip (kFrameSize * scale, kFrameCount, paintFrame);
}
} // namespace Art
