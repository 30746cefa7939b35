#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The editor's tooltips: when the pointer has rested on a control with a
// hint for a moment, a small panel under it (above it at the bottom of the
// editor) says what the control does. It is part of the editor, so it
// scales with the zoom and never leaves the window.
class HintBubble : public juce::Component,
                   private juce::Timer
{
public:
    static constexpr int restMs = 700;

    HintBubble();

    void paint (juce::Graphics& g) override;

    // Shows the hint of the control under the pointer once it has rested;
    // called by the timer, and by tests with the time of their choosing.
    void follow (juce::Component* underPointer, double nowMs);

    const juce::String& shownHint() const { return hint; }

private:
    void timerCallback() override;
    void showFor (juce::Component& control, const juce::String& text);

    juce::Component::SafePointer<juce::Component> resting;
    double restingSinceMs = 0.0;
    juce::String hint;
};
