/*
 * Renders the knob body once, sample by sample, and stacks 128 copies of it into a strip, each
 * with the pointer at its own angle. For each sample the outline decides between shadow and knob;
 * on the knob, the radius picks the material and the height profile gives the normal to shade.
 * Shape and pointer are laid out in units of a 150 pixel frame, whatever the scale. The shading
 * stays still while the pointer turns.
 */
#include "KnobArt.h"

#include "ArtworkIo.h"
#include "ShadedSurface.h"

namespace Art
{
namespace
{
    constexpr int kFrameSize = 150;
    constexpr int kFrameCount = 128;
    constexpr float kCentre = kFrameSize * 0.5f;

    // Radii in pixels, from the centre outwards.
    constexpr float kDiscRadius = 26.0f; // recessed centre disc
    constexpr float kDiscWall = 2.2f; // the step up to the top face
    constexpr float kFaceRadius = 50.5f; // flat top face, where the pointer lies
    constexpr float kShoulderRadius = 56.0f;
    constexpr float kRimRadius = 67.0f; // crowns of the rim's lobes
    constexpr float kLobeDepth = 3.4f;
    constexpr int kLobeCount = 18;
    // Straight down, the shadow ends 67 + 5 + 1.5 = 73.5 from the centre, within the half frame of
    // 75; beyond that it would be cut off.
    constexpr float kShadowReach = 5.0f;

    // Pointer: 210° at frame 0, equal steps of 300/128 degrees, so frame 64 is exactly 12 o'clock.
    constexpr float kFirstPointerDegrees = 210.0f;
    // The last frame, 127, lies at 210 + 297.66 = 507.66°, which is 147.66° past 12 o'clock, one
    // step short of 150°.
    constexpr float kPointerStepDegrees = 300.0f / 128.0f;

    // The rim is a ring of convex lobes that meet in cusps: 1 at the crown of a
    // lobe, falling to 0 at the cusps on either side.
    float lobeAt (float phi)
    {
        const auto pitch = juce::MathConstants<float>::twoPi / (float) kLobeCount;
        // atan2 gives angles down to -π and fmod keeps the sign, so a full turn is added first.
        // The pitch is 20°, and t runs from -1 to 1 across it: 10° gives 0, the crown.
        const auto t = 2.0f * std::fmod (phi + juce::MathConstants<float>::twoPi, pitch) / pitch - 1.0f;
        return std::sqrt (juce::jmax (0.0f, 1.0f - t * t));
    }

    // Ranges from 63.6 at a cusp to 67 at a crown.
    float edgeRadius (float phi) { return kRimRadius - kLobeDepth * (1.0f - lobeAt (phi)); }

    float heightAt (float x, float y)
    {
        const auto r = std::hypot (x - kCentre, y - kCentre);
        const auto phi = std::atan2 (y - kCentre, x - kCentre);

        if (r < kDiscRadius)
            return 6.0f;

        if (r < kDiscRadius + kDiscWall)
            return 6.0f + 3.0f * juce::jlimit (0.0f, 1.0f, (r - kDiscRadius) / kDiscWall);

        if (r < kFaceRadius)
            return 9.0f - 0.05f * (r - kDiscRadius);

        if (r < kShoulderRadius)
        {
            // Stopping at 0.97 keeps clear of the end of the arc, where its slope becomes
            // vertical.
            const auto t = juce::jmin (0.97f, (r - kFaceRadius) / (kShoulderRadius - kFaceRadius));
            return 8.5f - 4.0f * (1.0f - std::sqrt (1.0f - t * t));
        }

        const auto outward = juce::jlimit (0.0f, 1.0f, (r - kShoulderRadius) / (kRimRadius - kShoulderRadius));
        // Multiplying by outward lets the lobes grow from nothing at the shoulder, which stays
        // round, towards full depth at the rim.
        return 4.5f - 2.5f * outward - 2.0f * (1.0f - lobeAt (phi)) * outward;
    }

    // Switches at the same radii as heightAt, so the two must change together; shoulder and rim
    // share the last material.
    Material materialAt (float r)
    {
        const Vec3 black { 0.011f, 0.0115f, 0.013f };

        if (r < kDiscRadius)
            return { black, 0.08f, 60.0f, 0.02f, 0.06f };

        if (r < kDiscRadius + kDiscWall)
            return { black, 0.30f, 30.0f, 0.05f, 0.0f };

        if (r < kFaceRadius)
            return { black, 0.10f, 60.0f, 0.03f, 0.01f };

        return { black, 0.45f, 50.0f, 0.06f, 0.0f };
    }

    // Fine concentric turning marks of the centre disc, fixed by seed.
    float turningMarks (float r)
    {
        static const auto marks = []
        {
            juce::Random random (0x6b6e6f62);
            std::array<float, 256> values {};

            for (auto& v : values)
                v = random.nextFloat() * 2.0f - 1.0f;

            return values;
        }();

        // Each mark is a ring a quarter of a pixel wide: r = 10.3 gives mark 41. The disc ends at
        // 26, so it uses the first 104.
        const auto index = juce::jlimit (0, (int) marks.size() - 1, (int) (r * 4.0f));
        return marks[(size_t) index];
    }

    LinearColour shadowAt (float x, float y)
    {
        // The contact shadow reaches a little further below the knob than above it.
        const auto r = std::hypot (x - kCentre, y - kCentre - 1.5f);
        const auto distance = r - edgeRadius (std::atan2 (y - kCentre, x - kCentre));

        if (distance >= kShadowReach)
            return {};

        // Just below the knob the shifted centre can make the distance negative, which counts as
        // 0. Opacity falls from 0.5 there to 0.125 at a distance of 2.5.
        const auto fade = 1.0f - juce::jmax (0.0f, distance) / kShadowReach;
        return { 0.0f, 0.0f, 0.0f, 0.5f * fade * fade };
    }

    LinearColour knobSample (float x, float y)
    {
        const auto dx = x - kCentre;
        const auto dy = y - kCentre;
        const auto r = std::hypot (dx, dy);

        if (r >= edgeRadius (std::atan2 (dy, dx)))
            return shadowAt (x, y);

        auto material = materialAt (r);

        if (r < kDiscRadius)
        {
            const auto mark = turningMarks (r);
            material.albedo = material.albedo * (1.0f + 0.35f * mark);
            material.brushing *= 1.0f + 0.5f * mark;
        }

        // Runs round the knob at right angles to the radius; the exact centre has no such
        // direction, so a fixed one avoids dividing by zero.
        const juce::Point<float> tangent = r > 0.0f ? juce::Point<float> (-dy / r, dx / r) : juce::Point<float> (1.0f, 0.0f);
        return shade (material, normalOf (heightAt, x, y), tangent);
    }

    // Radians, clockwise from 12 o'clock.
    float pointerAngle (int frameIndex)
    {
        return juce::degreesToRadians (kFirstPointerDegrees + kPointerStepDegrees * (float) frameIndex);
    }

    void paintPointer (juce::Graphics& g, float angle)
    {
        const auto from = juce::Point<float> (kCentre, kCentre).getPointOnCircumference (33.0f, angle);
        const auto to = juce::Point<float> (kCentre, kCentre).getPointOnCircumference (47.5f, angle);
        juce::Path line;
        line.startNewSubPath (from);
        line.lineTo (to);

        // The dark stroke goes first and is 2.2 wider, which leaves a border of 1.1 round the
        // light one.
        g.setColour (juce::Colours::black.withAlpha (0.55f));
        g.strokePath (line, juce::PathStrokeType (6.4f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
        g.setColour (juce::Colour (0xfff4f4f2));
        g.strokePath (line, juce::PathStrokeType (4.2f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }
} // namespace

juce::Image paintKnobStrip (int scale)
{
    const auto body = renderSupersampled (kFrameSize * scale, kFrameSize * scale, 4, atScale (scale, knobSample));

    const auto paintFrame = [&body, scale] (juce::Graphics& g, int frame)
    {
        // The body already has its final pixel size, so it must be drawn before the scale is
        // added. makeFilmstrip restores the state after each frame, so scales do not pile up.
        g.drawImageAt (body, 0, 0);
        g.addTransform (juce::AffineTransform::scale ((float) scale));
        paintPointer (g, pointerAngle (frame));
    };

    return makeFilmstrip (kFrameSize * scale, kFrameCount, paintFrame);
}
} // namespace Art
