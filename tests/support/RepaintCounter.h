#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Counts the repaints a component asks for, by standing in for its cached
// image (the component owns it once installed).
struct RepaintCounter : juce::CachedComponentImage
{
    static RepaintCounter& installOn (juce::Component& component)
    {
        auto* counter = new RepaintCounter();
        component.setCachedComponentImage (counter);
        counter->repaints = 0; // installing it repaints once
        return *counter;
    }

    void paint (juce::Graphics&) override {}
    bool invalidateAll() override
    {
        ++repaints;
        return true;
    }
    bool invalidate (const juce::Rectangle<int>&) override
    {
        ++repaints;
        return true;
    }
    void releaseResources() override {}

    int repaints = 0;
};
