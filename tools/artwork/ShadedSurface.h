#pragma once

#include <functional>
#include <juce_graphics/juce_graphics.h>

// Per-pixel lighting of relief surfaces (knob bodies, the meter bezel), so that
// every piece of hardware in the artwork is lit by the same light from above.
namespace Art
{
struct Vec3
{
    float x = 0.0f, y = 0.0f, z = 0.0f;

    Vec3 operator+ (Vec3 o) const { return { x + o.x, y + o.y, z + o.z }; }
    Vec3 operator* (float s) const { return { x * s, y * s, z * s }; }
    float dot (Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
    Vec3 normalised() const;
};

// Colour in linear light, premultiplied by its alpha.
struct LinearColour
{
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;

    LinearColour operator+ (LinearColour o) const { return { r + o.r, g + o.g, b + o.b, a + o.a }; }
    LinearColour operator* (float s) const { return { r * s, g * s, b * s, a * s }; }
};

struct Material
{
    Vec3 albedo; // diffuse reflectance, linear
    float gloss = 0.0f; // strength of the sharp highlight
    float shininess = 40.0f; // exponent of the sharp highlight
    float sheen = 0.0f; // strength of the broad soft-box reflection
    float brushing = 0.0f; // strength of the highlight along circular machining marks
};

// The one key light of all the artwork: above the object, a little to the left.
Vec3 keyLight();

// Surface normal of a height field h(x, y) (heights in pixels) by central differences.
Vec3 normalOf (const std::function<float (float, float)>& height, float x, float y);

// Opaque lit colour of a surface point. circleTangent is the in-plane direction
// of concentric machining marks at the point (used only when brushing > 0).
LinearColour shade (const Material& material, Vec3 normal, juce::Point<float> circleTangent);

// The shader of a surface drawn at scale times its designed size: it takes
// pixel positions of the larger image and samples the design at them.
std::function<LinearColour (float, float)> atScale (int scale, std::function<LinearColour (float, float)> shader);

// Renders an image by averaging samplesPerAxis² samples of the shader in every
// pixel. The shader returns premultiplied linear colour for a point in pixels.
juce::Image renderSupersampled (int width, int height, int samplesPerAxis, const std::function<LinearColour (float, float)>& shader);
} // namespace Art
