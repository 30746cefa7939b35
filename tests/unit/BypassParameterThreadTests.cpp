#include "plugin/PluginProcessor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// The VST3 wrapper asks for the bypass parameter on the audio thread before
// every block, while the message thread may be restoring a project's state.
// Run under ThreadSanitizer (scripts/sanitize-check) this proves the two
// never touch the same memory unguarded.
TEST (BypassParameter, StaysTheSameWhileTheMessageThreadRestoresState)
{
    SorvaneProcessor processor;
    auto* const bypass = processor.parameters.getParameter ("bypass");
    processor.prepareToPlay (48000.0, 64);

    juce::MemoryBlock savedState;
    processor.getStateInformation (savedState);

    std::atomic<bool> restoring { true };
    std::atomic<int> wrongAnswers { 0 };
    std::thread audio ([&]
                       {
                           juce::AudioBuffer<float> block (2, 64);
                           juce::MidiBuffer midi;
                           while (restoring.load())
                           {
                               if (processor.getBypassParameter() != bypass)
                                   wrongAnswers.fetch_add (1);
                               block.clear();
                               processor.processBlock (block, midi);
                           } });

    for (int i = 0; i < 500; ++i)
        processor.setStateInformation (savedState.getData(), (int) savedState.getSize());
    restoring.store (false);
    audio.join();

    EXPECT_EQ (wrongAnswers.load(), 0);
}
