#pragma once

#include "artwork/Artwork.h"
#include "dsp/DelayEngine.h"
#include "editorcontext/EditorContext.h"
#include "parameters/ParameterValues.h"
#include "state/PresetManager.h"
#include "state/UserEdits.h"
#include "workarounds/SteppedValueSync.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

class SorvaneProcessor : public juce::AudioProcessor
{
public:
    SorvaneProcessor();
    ~SorvaneProcessor() override;

    const juce::String getName() const override;

    void prepareToPlay (double sampleRate, int maximumBlockSize) override;
    void releaseResources() override;
    using juce::AudioProcessor::processBlock;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    // The host bypasses the plug-in without its bypass parameter: the repeats
    // fade out as they do for that parameter.
    void processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    double getTailLengthSeconds() const override;

    bool acceptsMidi() const override;
    bool producesMidi() const override;
    juce::AudioProcessorParameter* getBypassParameter() const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    bool isBusesLayoutSupported (const BusesLayout& layout) const override;

    // Target delay in ms from sync, division, free time and the last host
    // tempo, before smoothing and modulation; always within [1, 2000].
    float computeTargetMs() const;

    juce::AudioProcessorValueTreeState parameters;
    ParameterGestures gestures;
    PresetManager presetManager;
    UserEdits edits { parameters, gestures, presetManager };
    AudioFeed feed;

    // All an editor sees of this plug-in.
    EditorContext editorContext();

private:
    void render (juce::AudioBuffer<float>& buffer, bool bypassedByHost);
    static BusesProperties makeBuses();

    void onPresetNameChanged();
    void followProgramOfCurrentName();
    void publishTargetDelay();
    void updateTempo();
    void publishPeaks (const BlockPeaks& peaks);

    const ParameterValues values;
    SteppedValueSync steppedValues { *this };

    // Taken once the tree is built: the wrapper asks for it on the audio
    // thread before every block, where the tree's state, which a restore
    // replaces on the message thread, must not be read.
    juce::AudioProcessorParameter* const bypassParameter;

    // The last tempo a host reported; written by the audio thread, read by
    // getTailLengthSeconds from any thread.
    std::atomic<double> currentBpm { 138.0 };
    DelayEngine engine;

    // Any host thread may change programs.
    std::atomic<int> currentProgram { 0 };

    // Keeps the artwork this instance's editors decoded, so a reopened editor
    // decodes nothing; decodes nothing itself.
    Artwork::InstanceHold artworkHold;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SorvaneProcessor)
};
