/*
 * Turns shaders, functions from a point to a linear colour, into images. renderSupersampled
 * averages a shader's samples in linear light and toPixel encodes the result as sRGB. A shader for
 * a relief surface gets its normal from normalOf and its lit colour from shade.
 */
#include "ShadedSurface.h"

namespace Art
{
namespace
{
    float toSrgb (float linear)
    {
        linear = juce::jlimit (0.0f, 1.0f, linear);
        return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow (linear, 1.0f / 2.4f) - 0.055f;
    }

    juce::uint8 toByte (float unit) { return (juce::uint8) juce::jlimit (0, 255, juce::roundToInt (unit * 255.0f)); }

    // The colour arrives premultiplied in linear light, but the pixel needs it premultiplied after
    // sRGB encoding. So alpha is divided out, the channels are encoded and alpha is applied again;
    // the early return avoids dividing by zero.
    juce::PixelARGB toPixel (LinearColour c)
    {
        if (c.a <= 0.0f)
            return juce::PixelARGB (0, 0, 0, 0);

        const auto alpha = juce::jmin (1.0f, c.a);
        juce::PixelARGB pixel (toByte (alpha), toByte (toSrgb (c.r / c.a)), toByte (toSrgb (c.g / c.a)), toByte (toSrgb (c.b / c.a)));
        pixel.premultiply();
        return pixel;
    }
} // namespace

// A vector without length becomes the direction towards the viewer instead of dividing by zero.
Vec3 Vec3::normalised() const
{
    const auto length = std::sqrt (dot (*this));
    return length > 0.0f ? *this * (1.0f / length) : Vec3 { 0.0f, 0.0f, 1.0f };
}

// y grows downwards, so the negative y points up. Normalised, this is about (-0.16, -0.66, 0.73).
Vec3 keyLight() { return Vec3 { -0.22f, -0.9f, 1.0f }.normalised(); }

// The normal leans away from rising ground: a height that grows by 1 per pixel to the right gives
// about (-0.71, 0, 0.71).
Vec3 normalOf (const std::function<float (float, float)>& height, float x, float y)
{
    constexpr float e = 0.25f;
    const auto dhdx = (height (x + e, y) - height (x - e, y)) / (2.0f * e);
    const auto dhdy = (height (x, y + e) - height (x, y - e)) / (2.0f * e);
    return Vec3 { -dhdx, -dhdy, 1.0f }.normalised();
}

LinearColour shade (const Material& m, Vec3 n, juce::Point<float> circleTangent)
{
    const auto light = keyLight();
    const Vec3 view { 0.0f, 0.0f, 1.0f };
    const auto half = (light + view).normalised();

    const auto lambert = juce::jmax (0.0f, n.dot (light));
    const auto diffuse = 0.12f + 0.88f * lambert;
    const auto highlight = m.gloss * std::pow (juce::jmax (0.0f, n.dot (half)), m.shininess);

    // A broad soft box overhead: reflections of rays that go up and towards the top.
    const auto reflectedY = 2.0f * n.dot (view) * n.y - view.y;
    // A surface facing the viewer gets none of this. Tilted straight up the image, it starts to
    // reflect the box at about 1.4° and gets the full amount from about 15°, before the last
    // factor dims steep slopes.
    const auto softBox = m.sheen * juce::jlimit (0.0f, 1.0f, (-reflectedY - 0.05f) * 2.2f) * (0.35f + 0.65f * n.z);

    float brushed = 0.0f;

    if (m.brushing > 0.0f)
    {
        // The highlight peaks where the marks run across the light's direction. At along = 0.2 it
        // has already dropped to about 0.2 of its peak.
        const auto along = circleTangent.x * half.x + circleTangent.y * half.y;
        brushed = m.brushing * std::pow (juce::jmax (0.0f, 1.0f - along * along), 40.0f);
    }

    const auto specular = highlight + softBox + brushed;
    return { m.albedo.x * diffuse + specular, m.albedo.y * diffuse + specular, m.albedo.z * diffuse + specular, 1.0f };
}

std::function<LinearColour (float, float)> atScale (int scale, std::function<LinearColour (float, float)> shader)
{
    const auto unit = 1.0f / (float) scale;
    return [unit, shader = std::move (shader)] (float x, float y)
    { return shader (x * unit, y * unit); };
}

juce::Image renderSupersampled (int width, int height, int samplesPerAxis, const std::function<LinearColour (float, float)>& shader)
{
    juce::Image image (juce::Image::ARGB, width, height, true);
    juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);
    const auto step = 1.0f / (float) samplesPerAxis;
    const auto weight = step * step;

    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            LinearColour sum;

            // Samples sit at the centres of equal cells: with 4 per axis, at 0.125, 0.375, 0.625
            // and 0.875 of the pixel.
            for (int sy = 0; sy < samplesPerAxis; ++sy)
                for (int sx = 0; sx < samplesPerAxis; ++sx)
                    sum = sum + shader ((float) x + ((float) sx + 0.5f) * step, (float) y + ((float) sy + 0.5f) * step) * weight;

            *reinterpret_cast<juce::PixelARGB*> (pixels.getPixelPointer (x, y)) = toPixel (sum);
        }
    }

    return image;
}
} // namespace Art
