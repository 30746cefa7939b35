#include "EditorFixture.h"

namespace
{
using Bounds = juce::Rectangle<int>;

struct ExpectedBounds
{
    const char* what;
    Bounds actual;
    Bounds expected;
};
} // namespace

class EditorLayout : public EditorFixture
{
};

TEST_F (EditorLayout, EveryBoundMatchesTheLayoutAt880By660)
{
    // clang-format off
    const std::vector<ExpectedBounds> table = {
        { "headerArea", probe.headerArea, { 0, 0, 880, 48 } },
        { "footerArea", probe.footerArea, { 0, 620, 880, 40 } },
        { "presetBarArea", probe.presetBarArea, { 24, 56, 832, 30 } },
        { "prevPresetButton", probe.prevPresetButton.getBounds(), { 24, 56, 34, 30 } },
        { "presetBox", probe.presetBox.getBounds(), { 64, 56, 512, 30 } },
        { "presetNameEditor", probe.presetNameEditor.getBounds(), { 64, 56, 512, 30 } },
        { "nextPresetButton", probe.nextPresetButton.getBounds(), { 582, 56, 34, 30 } },
        { "saveButton", probe.saveButton.getBounds(), { 628, 56, 72, 30 } },
        { "deleteButton", probe.deleteButton.getBounds(), { 706, 56, 72, 30 } },
        { "resetButton", probe.resetButton.getBounds(), { 784, 56, 72, 30 } },
        { "rowAreas[0]", probe.rowAreas[0], { 24, 98, 832, 170 } },
        { "rowAreas[1]", probe.rowAreas[1], { 24, 280, 832, 170 } },
        { "rowAreas[2]", probe.rowAreas[2], { 24, 462, 832, 158 } },
        { "sectionAreas[0]", probe.sectionAreas[0], { 24, 98, 656, 170 } },
        { "sectionAreas[1]", probe.sectionAreas[1], { 24, 280, 656, 170 } },
        { "sectionAreas[2]", probe.sectionAreas[2], { 24, 462, 656, 158 } },
        { "inputMeter", probe.inputMeter.getBounds(), { 701, 108, 150, 150 } },
        { "outputMeter", probe.outputMeter.getBounds(), { 701, 290, 150, 150 } },
        { "syncButton", probe.syncButton.getBounds(), { 46, 140, 100, 30 } },
        { "modeBox", probe.modeBox.getBounds(), { 46, 180, 100, 30 } },
        { "duckSourceLabel", probe.duckSourceLabel.getBounds(), { 26, 517, 140, 14 } },
        { "duckSourceBox", probe.duckSourceBox.getBounds(), { 40, 535, 112, 26 } },
        { "duckStatusLabel", probe.duckStatusLabel.getBounds(), { 26, 565, 140, 14 } },
        { "outputKnob.label", probe.outputKnob.label.getBounds(), { 731, 462, 90, 16 } },
        { "outputKnob.slider", probe.outputKnob.slider.getBounds(), { 731, 483, 90, 88 } },
        { "duckMeter", probe.duckMeter.getBounds(), { 706, 573, 140, 46 } },
        { "logoButton", probe.logoButton.getBounds(), { 815, 624, 41, 32 } },
    };
    // clang-format on

    EXPECT_EQ (editor.getBounds(), Bounds (0, 0, 880, 660));
    for (const auto& row : table)
        EXPECT_EQ (row.actual, row.expected) << row.what;

    // Knobs of the three sections: title 90 x 16, slider 90 x 95 below it.
    struct Placement
    {
        const char* title;
        SorvaneEditor::Knob& knob;
        int x, labelY;
    };
    const Placement placements[] = {
        { "TIME", probe.timeKnob, 179, 129 },
        { "DIVISION", probe.divisionKnob, 307, 129 },
        { "FEEDBACK", probe.feedbackKnob, 435, 129 },
        { "MIX", probe.mixKnob, 563, 129 },
        { "TONE", probe.toneKnob, 51, 311 },
        { "LOW CUT", probe.lowCutKnob, 179, 311 },
        { "SATURATION", probe.saturationKnob, 307, 311 },
        { "MOD DEPTH", probe.modDepthKnob, 435, 311 },
        { "MOD RATE", probe.modRateKnob, 563, 311 },
        { "AMOUNT", probe.duckAmountKnob, 179, 491 },
        { "ATTACK", probe.duckAttackKnob, 307, 491 },
        { "RELEASE", probe.duckReleaseKnob, 435, 491 },
        { "SENS", probe.duckSensKnob, 563, 491 },
    };

    for (const auto& p : placements)
    {
        EXPECT_EQ (p.knob.label.getText(), p.title);
        EXPECT_EQ (p.knob.label.getBounds(), Bounds (p.x, p.labelY, 90, 16)) << p.title;
        EXPECT_EQ (p.knob.slider.getBounds(), Bounds (p.x, p.labelY + 20, 90, 95)) << p.title;
    }
}

TEST_F (EditorLayout, LogoButtonFallsBackTo46PixelsWithoutABadgeImage)
{
    probe.badgeLogoImage = {};
    editor.resized();

    EXPECT_EQ (probe.logoButton.getBounds(), Bounds (810, 624, 46, 32));
}

TEST (EditorKnobPlacement, CellsNarrowerThanAKnobCentreTowardZero)
{
    struct Case
    {
        Bounds cell;
        int yOffset;
        int expectedX, expectedY;
    };
    const Case cases[] = {
        { { 100, 50, 128, 170 }, 4, 119, 81 },
        { { 100, 50, 90, 115 }, 0, 100, 50 },
        { { 100, 50, 89, 114 }, 0, 100, 50 },
        { { 100, 50, 87, 112 }, 0, 99, 49 },
        { { 100, 50, 40, 100 }, 8, 75, 51 },
    };

    for (const auto& c : cases)
    {
        SorvaneEditor::Knob knob;
        SorvaneEditor::placeKnob (knob, c.cell, c.yOffset);
        EXPECT_EQ (knob.label.getBounds(), Bounds (c.expectedX, c.expectedY, 90, 16)) << c.cell.toString();
        EXPECT_EQ (knob.slider.getBounds(), Bounds (c.expectedX, c.expectedY + 20, 90, 95)) << c.cell.toString();
    }
}

TEST_F (EditorLayout, NameEditorHiddenAboveThePresetBox)
{
    EXPECT_FALSE (probe.presetNameEditor.isVisible());
    EXPECT_GT (editor.getIndexOfChildComponent (&probe.presetNameEditor), editor.getIndexOfChildComponent (&probe.presetBox));
}
