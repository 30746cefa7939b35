#pragma once

#include <juce_core/juce_core.h>

#include <array>

// How large the user wants the editor, as a factor of its designed size.
namespace Zoom
{
// The sizes the menu offers.
inline constexpr std::array<float, 6> steps { 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f };
inline constexpr float minimum = 0.75f;
inline constexpr float maximum = 2.0f;

// Any factor held within the sizes the editor can take; not a number gives 100 %.
float limited (float zoom);

// "125 %", rounded to whole percent.
juce::String text (float zoom);
} // namespace Zoom
