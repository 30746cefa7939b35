#include "gui/PluginEditor.h"
#include "plugin/PluginProcessor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
// The host's audio thread: blocks of noise until told to stop.
class AudioThread
{
public:
    explicit AudioThread (SorvaneProcessor& p) : processor (p)
    {
        processor.prepareToPlay (48000.0, blockSize);
        thread = std::thread ([this]
                              { run(); });
    }

    ~AudioThread()
    {
        running = false;
        thread.join();
        processor.releaseResources();
    }

    int blocksProcessed() const { return blocks.load(); }

private:
    static constexpr int blockSize = 256;

    void run()
    {
        const auto channels = juce::jmax (processor.getTotalNumInputChannels(), processor.getTotalNumOutputChannels());
        juce::AudioBuffer<float> buffer (channels, blockSize);
        juce::MidiBuffer midi;
        juce::Random random (7);

        while (running)
        {
            for (int channel = 0; channel < channels; ++channel)
                for (int i = 0; i < blockSize; ++i)
                    buffer.setSample (channel, i, random.nextFloat() - 0.5f);

            processor.processBlock (buffer, midi);
            ++blocks;
        }
    }

    SorvaneProcessor& processor;
    std::atomic<bool> running { true };
    std::atomic<int> blocks { 0 };
    std::thread thread;
};
} // namespace

TEST (EditorLifecycle, OpensAndClosesRepeatedlyWhileAudioRuns)
{
    SorvaneProcessor processor;
    AudioThread audio (processor);

    for (int i = 0; i < 12; ++i)
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
        ASSERT_NE (dynamic_cast<SorvaneEditor*> (editor.get()), nullptr);
        EXPECT_EQ (processor.getActiveEditor(), editor.get());

        // Long enough for the refresh timer to tick a few times.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (120);

        // What a plug-in wrapper does when the host closes the window.
        processor.editorBeingDeleted (editor.get());
        editor.reset();
        EXPECT_EQ (processor.getActiveEditor(), nullptr);
    }

    EXPECT_GT (audio.blocksProcessed(), 0);
}

TEST (EditorLifecycle, FollowsEveryProgramChangeWhileAudioRuns)
{
    // Every setting moves on the message thread while the audio thread reads
    // them and the open editor's controls and timer follow.
    SorvaneProcessor processor;
    AudioThread audio (processor);
    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());

    for (int program = 0; program < processor.getNumPrograms(); ++program)
    {
        processor.setCurrentProgram (program);
        juce::MessageManager::getInstance()->runDispatchLoopUntil (40);
        EXPECT_EQ (processor.getCurrentProgram(), program);
    }

    processor.editorBeingDeleted (editor.get());
    editor.reset();
    EXPECT_GT (audio.blocksProcessed(), 0);
}
