#pragma once

#include "gui/LogoBypassButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The part of the logo button's glow that spreads past the button, which
// cannot paint beyond its own bounds: a component around the button, behind
// it in the same parent, that follows its place and state and lets every
// click through.
class LogoGlowSpill : public juce::Component,
                      private juce::Button::Listener,
                      private juce::ComponentListener
{
public:
    explicit LogoGlowSpill (LogoBypassButton& button);
    ~LogoGlowSpill() override;

    void paint (juce::Graphics& g) override;

private:
    void buttonClicked (juce::Button*) override {}
    void buttonStateChanged (juce::Button*) override;
    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;

    LogoBypassButton& button;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LogoGlowSpill)
};
