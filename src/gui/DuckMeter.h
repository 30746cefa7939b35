#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A row of segments showing how deeply the repeats are being ducked.
class DuckMeter : public juce::Component
{
public:
    static constexpr int segmentCount = 14;

    DuckMeter();
    ~DuckMeter() override;

    void paint (juce::Graphics& g) override;

    float heldDepth = 0.0f;
    int litSegments = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DuckMeter)
};
