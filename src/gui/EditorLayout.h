#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

// The editor's areas at its designed size, in editor pixels.
namespace EditorLayout
{
inline constexpr int width = 880;
inline constexpr int height = 660;

struct Areas
{
    juce::Rectangle<int> header, footer, presetBar;
    std::array<juce::Rectangle<int>, 3> rows, sections;
    // The column right of the sections, through all three rows: the meters.
    juce::Rectangle<int> meterColumn;
};

Areas areasFor (juce::Rectangle<int> bounds);

// The three control rows, cut from the top of an area 12 px apart.
std::array<juce::Rectangle<int>, 3> cutRows (juce::Rectangle<int> area);

// The five equal columns of a section, cut from the left after an 8 px margin.
std::array<juce::Rectangle<int>, 5> sectionColumns (juce::Rectangle<int> section);
} // namespace EditorLayout
