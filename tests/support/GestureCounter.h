#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <map>
#include <vector>

// Counts the gestures the host is told about, per parameter index, and keeps
// what it heard in order ("begin 3", "set 3", "end 3").
struct GestureCounter : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override
    {
        ++changes[index];
        heard ("set", index);
    }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override
    {
        ++begins[index];
        heard ("begin", index);
    }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override
    {
        ++ends[index];
        heard ("end", index);
    }

    std::map<int, int> begins, ends, changes;
    std::vector<juce::String> inOrder;

private:
    void heard (const char* what, int index) { inOrder.push_back (juce::String (what) + " " + juce::String (index)); }
};
