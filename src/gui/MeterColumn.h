#pragma once

#include "editorcontext/AudioFeed.h"
#include "gui/DuckMeter.h"
#include "gui/Knob.h"
#include "gui/VUMeter.h"

// The column right of the sections: the input and output level meters, the
// OUTPUT knob and the ducking meter. Clicks beside them fall through to the
// editor beneath.
class MeterColumn : public juce::Component
{
public:
    MeterColumn (juce::AudioProcessorValueTreeState& parameters, AudioFeed& feed);

    // The strip may still be decoding: the first paint waits for it.
    void setFilmstrip (const PendingFilmstrip& vuFilmstrip);

    void resized() override;

    // Takes the peaks the engine published since the last refresh; a meter
    // repaints only when what it shows changes, so silence costs nothing.
    void refresh();
    void updateKnobTexts();
    juce::Component& outputControl() { return outputKnob.slider; }

private:
    void refreshLevelMeter (VUMeter& meter, float peak);
    void refreshDuckMeter (float duckPeak);

    AudioFeed& feed;

    VUMeter inputMeter;
    VUMeter outputMeter;
    Knob outputKnob;
    DuckMeter duckMeter;
};
