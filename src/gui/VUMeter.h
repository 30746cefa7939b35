#pragma once

#include "artwork/Pending.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Analogue level meter drawn from the VU filmstrip, captioned underneath.
// The editor's refresh writes level and frameIndex and repaints on change.
class VUMeter : public juce::Component
{
public:
    VUMeter();
    ~VUMeter() override;

    // The strip may still be decoding: the first paint waits for it.
    void setFilmstrip (const PendingFilmstrip& newFilmstrip);
    void setCaption (const juce::String& newCaption);
    const Filmstrip& getFilmstrip() const { return filmstrip.get(); }

    void paint (juce::Graphics& g) override;

private:
    // The frame at this many device pixels a side, shrunk from the strip's.
    const juce::Image& shrunkFrame (const Filmstrip& strip, int index, int side);

    PendingFilmstrip filmstrip;
    juce::String caption;

    // The last frame shrunk, kept while the meter rests on it.
    juce::Image shrunk;
    int shrunkFrom = -1;

public:
    float level = 0.0f;
    int frameIndex = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VUMeter)
};
