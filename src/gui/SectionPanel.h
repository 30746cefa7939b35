#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A titled, sunken panel that holds one section's controls. Clicks on the
// panel itself fall through to the editor beneath it.
class SectionPanel : public juce::Component
{
public:
    explicit SectionPanel (const juce::String& title);

    void paint (juce::Graphics& g) override;

private:
    juce::String title;
};
