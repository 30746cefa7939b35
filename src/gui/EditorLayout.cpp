/*
 * Cuts the editor's bounds into areas from the outside in. Each cut is taken from what the earlier
 * ones left, so changing the order or a size moves everything cut after it.
 */
#include "gui/EditorLayout.h"

namespace EditorLayout
{
namespace
{
    constexpr int meterColumnWidth = 160;
    constexpr int meterColumnGap = 16;
} // namespace

Areas areasFor (juce::Rectangle<int> bounds)
{
    Areas areas;
    auto working = bounds;
    areas.header = working.removeFromTop (48);
    areas.footer = working.removeFromBottom (40);
    working.removeFromTop (8);
    working.reduce (24, 0);

    areas.presetBar = working.removeFromTop (30);
    working.removeFromTop (12);
    areas.rows = cutRows (working);

    for (size_t i = 0; i < areas.rows.size(); ++i)
    {
        auto row = areas.rows[i];
        const auto column = row.removeFromRight (meterColumnWidth);
        // The union also takes in the gaps between the rows, so the meters get one unbroken
        // column.
        areas.meterColumn = i == 0 ? column : areas.meterColumn.getUnion (column);
        row.removeFromRight (meterColumnGap);
        areas.sections[i] = row;
    }
    return areas;
}

std::array<juce::Rectangle<int>, 3> cutRows (juce::Rectangle<int> area)
{
    std::array<juce::Rectangle<int>, 3> rows;
    rows[0] = area.removeFromTop (170);
    area.removeFromTop (12);
    rows[1] = area.removeFromTop (170);
    area.removeFromTop (12);
    // removeFromTop gives no more than is left, so a short area shrinks the last row first.
    rows[2] = area.removeFromTop (180);
    return rows;
}

std::array<juce::Rectangle<int>, 5> sectionColumns (juce::Rectangle<int> section)
{
    auto inner = section.reduced (8, 0);
    // A 656 px section gives (656 - 16) / 5 = 128 px; a remainder of up to 4 px stays unused at
    // the right.
    const auto columnWidth = inner.getWidth() / 5;

    std::array<juce::Rectangle<int>, 5> columns;
    for (auto& column : columns)
        column = inner.removeFromLeft (columnWidth);
    return columns;
}
} // namespace EditorLayout
