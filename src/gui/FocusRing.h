#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A gold ring around the control that has the keyboard, drawn over the
// content at its zoom; hidden while no control has it.
class FocusRing : public juce::Component,
                  private juce::FocusChangeListener
{
public:
    FocusRing();
    ~FocusRing() override;

    void paint (juce::Graphics& g) override;

    // Follows the focused control, when it lies within the ring's parent.
    void follow (juce::Component* focused);

private:
    void globalFocusChanged (juce::Component* focusedComponent) override;
};
