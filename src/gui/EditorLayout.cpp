#include "gui/PluginEditor.h"

#include <array>

namespace
{
constexpr int knobWidth = 90;
constexpr int knobHeight = 115;
constexpr int knobTitleHeight = 16;
constexpr int knobTitleGap = 4;
constexpr int columnsPerSection = 5;
constexpr int meterColumnWidth = 160;

// The five equal columns of a section, cut from the left after an 8 px margin.
std::array<juce::Rectangle<int>, columnsPerSection> sectionColumns (juce::Rectangle<int> section)
{
    auto inner = section.reduced (8, 0);
    const auto columnWidth = inner.getWidth() / columnsPerSection;

    std::array<juce::Rectangle<int>, columnsPerSection> columns;
    for (auto& column : columns)
        column = inner.removeFromLeft (columnWidth);
    return columns;
}
} // namespace

void SorvaneEditor::resized()
{
    rebuildBackground();

    auto working = getLocalBounds();
    headerArea = working.removeFromTop (48);
    footerArea = working.removeFromBottom (40);
    working.removeFromTop (8);
    working.reduce (24, 0);

    presetBarArea = working.removeFromTop (30);
    layOutPresetBar (presetBarArea);
    layOutRows (working);
    layOutLogoButton();
}

void SorvaneEditor::placeKnob (Knob& knob, juce::Rectangle<int> cell, int yOffset)
{
    const auto x = cell.getX() + (cell.getWidth() - knobWidth) / 2;
    const auto y = cell.getY() + (cell.getHeight() - knobHeight) / 2 + yOffset;
    knob.label.setBounds (x, y, knobWidth, knobTitleHeight);
    knob.slider.setBounds (x, y + knobTitleHeight + knobTitleGap, knobWidth, knobHeight - knobTitleHeight - knobTitleGap);
}

void SorvaneEditor::layOutPresetBar (juce::Rectangle<int> bar)
{
    resetButton.setBounds (bar.removeFromRight (72));
    bar.removeFromRight (6);
    deleteButton.setBounds (bar.removeFromRight (72));
    bar.removeFromRight (6);
    saveButton.setBounds (bar.removeFromRight (72));
    bar.removeFromRight (12);
    prevPresetButton.setBounds (bar.removeFromLeft (34));
    nextPresetButton.setBounds (bar.removeFromRight (34));
    presetBox.setBounds (bar.reduced (6, 0));
    presetNameEditor.setBounds (presetBox.getBounds());
}

void SorvaneEditor::layOutRows (juce::Rectangle<int> working)
{
    working.removeFromTop (12);
    rowAreas[0] = working.removeFromTop (170);
    working.removeFromTop (12);
    rowAreas[1] = working.removeFromTop (170);
    working.removeFromTop (12);
    rowAreas[2] = working.removeFromTop (180);

    juce::Rectangle<int> meterColumns[3];
    for (int i = 0; i < 3; ++i)
    {
        auto row = rowAreas[i];
        meterColumns[i] = row.removeFromRight (meterColumnWidth);
        row.removeFromRight (16);
        sectionAreas[i] = row;
    }

    inputMeter.setBounds (meterColumns[0].withSizeKeepingCentre (150, 150));
    outputMeter.setBounds (meterColumns[1].withSizeKeepingCentre (150, 150));
    layOutOutputColumn (meterColumns[2]);

    layOutTimeRow (sectionAreas[0]);
    layOutToneRow (sectionAreas[1]);
    layOutDuckRow (sectionAreas[2]);
}

void SorvaneEditor::layOutOutputColumn (juce::Rectangle<int> column)
{
    auto top = column.removeFromTop (110);
    outputKnob.label.setBounds (top.removeFromTop (16).withSizeKeepingCentre (knobWidth, 16));
    top.removeFromTop (4);
    outputKnob.slider.setBounds (top.withSizeKeepingCentre (knobWidth, 88));
    duckMeter.setBounds (column.withSizeKeepingCentre (140, 46));
}

void SorvaneEditor::layOutTimeRow (juce::Rectangle<int> section)
{
    const auto columns = sectionColumns (section);

    const auto& first = columns[0];
    const auto x = first.getX() + (first.getWidth() - 100) / 2;
    const auto blockTop = first.getY() + (first.getHeight() - 90) / 2;
    syncButton.setBounds (x, blockTop + 2, 100, 30);
    modeBox.setBounds (x, blockTop + 42, 100, 30);

    placeKnob (timeKnob, columns[1], 4);
    placeKnob (divisionKnob, columns[2], 4);
    placeKnob (feedbackKnob, columns[3], 4);
    placeKnob (mixKnob, columns[4], 4);
}

void SorvaneEditor::layOutToneRow (juce::Rectangle<int> section)
{
    const auto columns = sectionColumns (section);
    placeKnob (toneKnob, columns[0], 4);
    placeKnob (lowCutKnob, columns[1], 4);
    placeKnob (saturationKnob, columns[2], 4);
    placeKnob (modDepthKnob, columns[3], 4);
    placeKnob (modRateKnob, columns[4], 4);
}

void SorvaneEditor::layOutDuckRow (juce::Rectangle<int> section)
{
    const auto columns = sectionColumns (section);

    const auto block = columns[0].withSizeKeepingCentre (112, 64);
    duckSourceLabel.setBounds (block.getX() - 14, block.getY() + 8, 140, 14);
    duckSourceBox.setBounds (block.getX(), block.getY() + 26, 112, 26);
    duckStatusLabel.setBounds (block.getX() - 14, block.getY() + 56, 140, 14);

    placeKnob (duckAmountKnob, columns[1], 8);
    placeKnob (duckAttackKnob, columns[2], 8);
    placeKnob (duckReleaseKnob, columns[3], 8);
    placeKnob (duckSensKnob, columns[4], 8);
}

void SorvaneEditor::layOutLogoButton()
{
    // The emblem's aspect ratio sets the button's width at the footer's height.
    const auto height = juce::jmax (0, footerArea.getHeight() - 8);
    const auto width = badgeLogoImage.isValid()
                           ? juce::roundToInt ((float) badgeLogoImage.getWidth() * (float) height / (float) badgeLogoImage.getHeight())
                           : 46;
    const auto right = footerArea.getX() + juce::jmax (0, footerArea.getWidth() - 24);
    logoButton.setBounds (right - width, footerArea.getY() + 4, width, height);
}
