/*
 * Sets up a rotary slider with its title and parameter binding, and places the pair in a layout
 * cell. Setting up styles the components, attaches the parameter and only then installs the value
 * text, because the attachment writes to the slider too. Placing touches nothing but bounds, so it
 * can be repeated for each layout.
 */
#include "gui/Knob.h"

#include "gui/KstLookAndFeel.h"
#include "parameters/ControlHints.h"

namespace
{
constexpr int knobWidth = 90;
constexpr int knobHeight = 115;
constexpr int knobTitleHeight = 16;
constexpr int knobTitleGap = 4;

// A 290 degree sweep from lower left to lower right, clockwise from twelve o'clock.
const float rotaryStartAngle = juce::degreesToRadians (215.0f);
// The end lies past a full turn (505 is 145 + 360) so that it stays greater than the start and the
// sweep passes through the top at 360.
const float rotaryEndAngle = juce::degreesToRadians (505.0f);
} // namespace

void Knob::setUp (juce::Component& parent,
                  juce::AudioProcessorValueTreeState& state,
                  const juce::String& title,
                  const juce::String& parameterID,
                  const juce::String& componentID,
                  std::function<juce::String (double)> valueText)
{
    slider.setComponentID (componentID);
    slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    slider.setTextBoxStyle (juce::Slider::TextBoxBelow, false, 80, 16);
    slider.setRotaryParameters (rotaryStartAngle, rotaryEndAngle, true);
    slider.setTooltip (ControlHints::hintFor (parameterID.toRawUTF8()));
    parent.addAndMakeVisible (slider);

    label.setComponentID (componentID + ".title");
    label.setText (title, juce::dontSendNotification);
    label.setJustificationType (juce::Justification::centred);
    label.setColour (juce::Label::textColourId, Kst::Col::metalDark);
    parent.addAndMakeVisible (label);

    // The old attachment goes before the new one is built; assigning alone would leave two bound
    // to the slider for a moment.
    attachment.reset();
    attachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (state, parameterID, slider);

    // The parameter keeps its default as a proportion from 0 to 1, while the slider needs the real
    // value: on a linear 0 to 2000 range, 0.25 becomes 500. Alt-click resets as a double click
    // does.
    if (auto* parameter = state.getParameter (parameterID))
        slider.setDoubleClickReturnValue (true, parameter->convertFrom0to1 (parameter->getDefaultValue()), juce::ModifierKeys::altModifier);

    // After the attachment, which puts the parameter's own text in place.
    slider.textFromValueFunction = std::move (valueText);
    slider.updateText();
}

void placeKnob (Knob& knob, juce::Rectangle<int> cell, int yOffset)
{
    // With no offset, a 110 x 135 cell at (20, 0) puts the title at (30, 10) and the slider at y =
    // 30, with 95 pixels of height left for it.
    const auto x = cell.getX() + (cell.getWidth() - knobWidth) / 2;
    const auto y = cell.getY() + (cell.getHeight() - knobHeight) / 2 + yOffset;
    knob.label.setBounds (x, y, knobWidth, knobTitleHeight);
    knob.slider.setBounds (x, y + knobTitleHeight + knobTitleGap, knobWidth, knobHeight - knobTitleHeight - knobTitleGap);
}
