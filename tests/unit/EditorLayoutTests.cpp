/*
 * Pins the editor's geometry at 880 by 660 to the pixel, so a shift in the layout shows up as a
 * named mismatch. The fixture tests read where each control ended up in the live editor and
 * compare that with literal rectangles in editor coordinates. The knob placement test needs no
 * editor: it hands made-up cells straight to the placement function. The expected numbers are
 * written out, not computed, so moving a control on purpose means changing its row here too.
 */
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

class EditorBounds : public EditorFixture
{
};

TEST_F (EditorBounds, EveryBoundMatchesTheLayoutAt880By660)
{
    // clang-format off
    const std::vector<ExpectedBounds> table = {
        { "headerArea", content().areas().header, { 0, 0, 880, 48 } },
        { "footerArea", content().areas().footer, { 0, 620, 880, 40 } },
        { "presetBarArea", boundsInEditor ("presetBar"), { 24, 56, 832, 30 } },
        { "prevPresetButton", boundsInEditor ("prevPresetButton"), { 24, 56, 34, 30 } },
        { "presetBox", boundsInEditor ("presetBox"), { 64, 56, 512, 30 } },
        { "presetNameEditor", boundsInEditor ("presetNameEditor"), { 64, 56, 512, 30 } },
        { "nextPresetButton", boundsInEditor ("nextPresetButton"), { 582, 56, 34, 30 } },
        { "saveButton", boundsInEditor ("saveButton"), { 628, 56, 72, 30 } },
        { "deleteButton", boundsInEditor ("deleteButton"), { 706, 56, 72, 30 } },
        { "resetButton", boundsInEditor ("resetButton"), { 784, 56, 72, 30 } },
        { "rowAreas[0]", content().areas().rows[0], { 24, 98, 832, 170 } },
        { "rowAreas[1]", content().areas().rows[1], { 24, 280, 832, 170 } },
        { "rowAreas[2]", content().areas().rows[2], { 24, 462, 832, 158 } },
        { "sectionAreas[0]", boundsInEditor ("timeSection"), { 24, 98, 656, 170 } },
        { "sectionAreas[1]", boundsInEditor ("toneSection"), { 24, 280, 656, 170 } },
        { "sectionAreas[2]", boundsInEditor ("duckSection"), { 24, 462, 656, 158 } },
        { "inputMeter", boundsInEditor ("inputMeter"), { 701, 108, 150, 150 } },
        { "outputMeter", boundsInEditor ("outputMeter"), { 701, 290, 150, 150 } },
        { "syncButton", boundsInEditor ("syncButton"), { 46, 140, 100, 30 } },
        { "modeBox", boundsInEditor ("modeBox"), { 46, 180, 100, 30 } },
        { "timeChangeBox", boundsInEditor ("timeChangeBox"), { 184, 104, 80, 20 } },
        { "duckSourceLabel", boundsInEditor ("duckSourceLabel"), { 26, 517, 140, 14 } },
        { "duckSourceBox", boundsInEditor ("duckSourceBox"), { 40, 535, 112, 26 } },
        { "duckStatusLabel", boundsInEditor ("duckStatusLabel"), { 26, 565, 140, 14 } },
        { "outputKnob.label", boundsInEditor (knob ("outputKnob").label), { 731, 462, 90, 16 } },
        { "outputKnob.slider", boundsInEditor (knob ("outputKnob").slider), { 731, 483, 90, 88 } },
        { "duckMeter", boundsInEditor ("duckMeter"), { 706, 573, 140, 46 } },
        { "logoButton", boundsInEditor ("logoButton"), { 815, 624, 41, 32 } },
    };
    // clang-format on

    EXPECT_EQ (editor.getBounds(), Bounds (0, 0, 880, 660));
    // EXPECT_EQ lets the test go on after a mismatch, so one run reports each row that is off,
    // named by its text.
    for (const auto& row : table)
        EXPECT_EQ (row.actual, row.expected) << row.what;

    // Knobs of the three sections: title 90 x 16, slider 90 x 95 below it.
    struct Placement
    {
        const char* title;
        KnobParts knob;
        // The columns are 128 apart, from 51 to 563. The slider starts 20 below labelY: 16 for the
        // title and a gap of 4.
        int x, labelY;
    };
    // Titles sit 31 below the section's top in the upper two sections (98 to 129, 280 to 311) but
    // 29 below it in the third (462 to 491). The output knob has its own rows in the table above
    // because its slider is 88 high and starts 21 below its label.
    const Placement placements[] = {
        { "TIME", knob ("timeKnob"), 179, 129 },
        { "DIVISION", knob ("divisionKnob"), 307, 129 },
        { "FEEDBACK", knob ("feedbackKnob"), 435, 129 },
        { "MIX", knob ("mixKnob"), 563, 129 },
        { "TONE", knob ("toneKnob"), 51, 311 },
        { "LOW CUT", knob ("lowCutKnob"), 179, 311 },
        { "SATURATION", knob ("saturationKnob"), 307, 311 },
        { "MOD DEPTH", knob ("modDepthKnob"), 435, 311 },
        { "MOD RATE", knob ("modRateKnob"), 563, 311 },
        { "AMOUNT", knob ("duckAmountKnob"), 179, 491 },
        { "ATTACK", knob ("duckAttackKnob"), 307, 491 },
        { "RELEASE", knob ("duckReleaseKnob"), 435, 491 },
        { "SENS", knob ("duckSensKnob"), 563, 491 },
    };

    for (const auto& p : placements)
    {
        EXPECT_EQ (p.knob.label.getText(), p.title);
        EXPECT_EQ (boundsInEditor (p.knob.label), Bounds (p.x, p.labelY, 90, 16)) << p.title;
        EXPECT_EQ (boundsInEditor (p.knob.slider), Bounds (p.x, p.labelY + 20, 90, 95)) << p.title;
    }
}

// The button keeps its right edge at 856 whatever its width: 815 + 41 with the badge, 810 + 46
// without, so a wider button grows to the left.
TEST_F (EditorBounds, LogoButtonFallsBackTo46PixelsWithoutABadgeImage)
{
    part<LogoBypassButton> ("logoButton").setLogoImage ({});
    // The content keeps its size here, so the layout is run by hand to pick up the new button
    // width.
    content().resized();

    EXPECT_EQ (boundsInEditor ("logoButton"), Bounds (810, 624, 46, 32));
}

// Covers cells smaller than the knob's block of 90 x 115 (title 16, gap 4, slider 95), where the
// spare space goes negative and integer division drops the fraction toward zero.
TEST (EditorKnobPlacement, CellsNarrowerThanAKnobCentreTowardZero)
{
    struct Case
    {
        Bounds cell;
        int yOffset;
        int expectedX, expectedY;
    };
    // First row: x = 100 + (128 - 90) / 2 = 119, y = 50 + (170 - 115) / 2 + 4 = 81, with 27.5 cut
    // to 27. A cell one pixel too small stays at 100, 50 because -1 / 2 is 0; rounding down would
    // give 99, 49. Last row: -50 / 2 gives x 75, and -15 / 2 = -7 plus the offset 8 gives y 51.
    const Case cases[] = {
        { { 100, 50, 128, 170 }, 4, 119, 81 },
        { { 100, 50, 90, 115 }, 0, 100, 50 },
        { { 100, 50, 89, 114 }, 0, 100, 50 },
        { { 100, 50, 87, 112 }, 0, 99, 49 },
        { { 100, 50, 40, 100 }, 8, 75, 51 },
    };

    for (const auto& c : cases)
    {
        Knob knob;
        placeKnob (knob, c.cell, c.yOffset);
        EXPECT_EQ (knob.label.getBounds(), Bounds (c.expectedX, c.expectedY, 90, 16)) << c.cell.toString();
        EXPECT_EQ (knob.slider.getBounds(), Bounds (c.expectedX, c.expectedY + 20, 90, 95)) << c.cell.toString();
    }
}

TEST_F (EditorBounds, NameEditorHiddenAboveThePresetBox)
{
    EXPECT_FALSE (part<juce::TextEditor> ("presetNameEditor").isVisible());
    auto& bar = part ("presetBar");
    // The two share the same bounds, and JUCE draws a higher child index on top, so the name
    // editor covers the box once it is shown. An editor that is not a child of the bar gives -1
    // and fails as well.
    EXPECT_GT (bar.getIndexOfChildComponent (&part<juce::TextEditor> ("presetNameEditor")), bar.getIndexOfChildComponent (&part<juce::ComboBox> ("presetBox")));
}
