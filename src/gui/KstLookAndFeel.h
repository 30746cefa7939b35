#pragma once

#include "artwork/Pending.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The plug-in's visual identity: palette, fonts, panels and the look and
// feel that draws knobs, combo boxes and text buttons.
namespace Kst
{
namespace Col
{
    inline const juce::Colour bg { 0xff0b0b0f };
    inline const juce::Colour panel { 0xff111111 };
    inline const juce::Colour metalLight { 0xffd9d9d9 };
    inline const juce::Colour metalDark { 0xffb8b8b8 };
    inline const juce::Colour gold { 0xfff2b705 };
    inline const juce::Colour goldBright { 0xffffe600 };
    inline const juce::Colour text { 0xffeaeaea };
} // namespace Col

// The one colour outside the palette, for warnings: bypass engaged, no sidechain.
inline const juce::Colour alertRed { 0xffcc2222 };

// The only place fonts are made.
juce::Font makeFont (float height, bool bold, float extraKerning);

// Shapes shrunk past nothing are drawn as empty, not inverted.
juce::Rectangle<float> nonNegativeRect (float x, float y, float w, float h);

// A sunken section panel with a bevel and a shadowed top edge.
void paintPanel (juce::Graphics& g, juce::Rectangle<float> area, float cornerSize);

class LookAndFeel : public juce::LookAndFeel_V4
{
public:
    LookAndFeel();
    ~LookAndFeel() override;

    // The knob strip may still be decoding: the first knob drawn waits for it.
    void setKnobFilmstrip (PendingFilmstrip knobStrip);

    void drawButtonBackground (juce::Graphics& g,
                               juce::Button& button,
                               const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted,
                               bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics& g,
                         juce::TextButton& button,
                         bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;
    void drawComboBox (juce::Graphics& g,
                       int width,
                       int height,
                       bool isButtonDown,
                       int buttonX,
                       int buttonY,
                       int buttonW,
                       int buttonH,
                       juce::ComboBox& box) override;
    juce::Font getComboBoxFont (juce::ComboBox& box) override;
    juce::Font getLabelFont (juce::Label& label) override;
    // The grip in the editor's corner that resizes it.
    void drawCornerResizer (juce::Graphics& g, int w, int h, bool isMouseOver, bool isMouseDragging) override;
    void drawRotarySlider (juce::Graphics& g,
                           int x,
                           int y,
                           int width,
                           int height,
                           float sliderPosProportional,
                           float rotaryStartAngle,
                           float rotaryEndAngle,
                           juce::Slider& slider) override;

    PendingFilmstrip knobFilmstrip;

private:
    void setPaletteColours();
    void drawKnobBody (juce::Graphics& g, juce::Rectangle<float> knobArea, float proportion) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LookAndFeel)
};
} // namespace Kst
