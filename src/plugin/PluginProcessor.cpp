#include "plugin/PluginProcessor.h"

#include "gui/PluginEditor.h"
#include "parameters/ParameterLayout.h"
#include "state/RestoredValues.h"
#include "state/StateFormat.h"
#include "state/StateNames.h"

#include <cmath>

namespace
{
// Hosts may ask for any index; the factory table is never empty.
int nearestProgram (int index) { return juce::jlimit (0, (int) PresetManager::factory().size() - 1, index); }

// Raises a published peak without losing a value the editor has not taken yet.
void raiseToAtLeast (std::atomic<float>& peak, float value)
{
    float stored = peak.load (std::memory_order_relaxed);
    while (value > stored && ! peak.compare_exchange_weak (stored, value, std::memory_order_relaxed))
    {
    }
}
} // namespace

juce::AudioProcessor::BusesProperties SorvaneProcessor::makeBuses()
{
    return BusesProperties()
        .withInput ("Input", juce::AudioChannelSet::stereo(), true)
        .withOutput ("Output", juce::AudioChannelSet::stereo(), true)
        .withInput ("Sidechain", juce::AudioChannelSet::stereo(), false);
}

SorvaneProcessor::SorvaneProcessor()
    : juce::AudioProcessor (makeBuses()),
      parameters (*this, nullptr, StateNames::root, createParameterLayout()),
      gestures (parameters),
      presetManager (parameters, gestures),
      values (parameters),
      bypassParameter (parameters.getParameter (Param::bypass.id))
{
    presetManager.onPresetChanged = [this] (const juce::String&, bool)
    { onPresetNameChanged(); };

    presetManager.loadFactory (initialPresetIndex);

    publishTargetDelay();
}

SorvaneProcessor::~SorvaneProcessor() = default;

const juce::String SorvaneProcessor::getName() const { return JucePlugin_Name; }

//==============================================================================
void SorvaneProcessor::prepareToPlay (double sampleRate, int)
{
    engine.prepare (sampleRate, values.forEngine (currentBpm.load (std::memory_order_relaxed)));
    publishTargetDelay();
}

// An editor opened before the first block shows the synced time it will
// play, not 0 ms.
void SorvaneProcessor::publishTargetDelay()
{
    feed.targetDelayMs.store (computeTargetMs(), std::memory_order_relaxed);
}

// The lines keep their storage until the next prepareToPlay.
void SorvaneProcessor::releaseResources() {}

void SorvaneProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) { render (buffer, false); }

void SorvaneProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) { render (buffer, true); }

void SorvaneProcessor::render (juce::AudioBuffer<float>& buffer, bool bypassedByHost)
{
    juce::ScopedNoDenormals noDenormals;
    steppedValues.noteAudioThread();

    const int numSamples = buffer.getNumSamples();
    const int numChannels = buffer.getNumChannels();
    const int mainChannels = getBusCount (false) > 0 ? juce::jmin (getChannelCountOfBus (false, 0), numChannels) : 0;
    if (mainChannels <= 0 || numSamples <= 0)
        return;

    EngineBlock block;
    block.numSamples = numSamples;
    block.left = buffer.getWritePointer (0);
    block.right = mainChannels > 1 ? buffer.getWritePointer (1) : nullptr;

    const auto* sidechain = getBusCount (true) > 1 ? getBus (true, 1) : nullptr;
    const int sidechainStart = sidechain != nullptr ? getChannelIndexInProcessBlockBuffer (true, 1, 0) : 0;
    const int sidechainChannels = sidechain != nullptr && sidechain->isEnabled() ? juce::jmin (sidechain->getNumberOfChannels(), numChannels - sidechainStart) : 0;
    if (sidechainChannels > 0)
    {
        block.sidechainLeft = buffer.getReadPointer (sidechainStart);
        block.sidechainRight = buffer.getReadPointer (sidechainChannels > 1 ? sidechainStart + 1 : sidechainStart);
    }
    feed.sidechainActive.store (sidechainChannels > 0, std::memory_order_relaxed);

    updateTempo();
    auto blockParameters = values.forEngine (currentBpm.load (std::memory_order_relaxed));
    blockParameters.bypass = blockParameters.bypass || bypassedByHost;
    feed.targetDelayMs.store (blockParameters.targetMs, std::memory_order_relaxed);

    publishPeaks (engine.process (block, blockParameters));
}

double SorvaneProcessor::getTailLengthSeconds() const
{
    constexpr double minimumTail = 0.05;
    if (values.get<Param::bypass>())
        return minimumTail;

    double a = (double) (values.get<Param::feedback>() * 0.01f);
    if (a < 0.01)
        return minimumTail;
    a = juce::jmin (a, 0.985);

    // Time for the repeats to fall by 60 dB (ln 0.001), plus the last 50 ms.
    const double tail = ((double) computeTargetMs() * 0.001) * (-6.907755278982137 / std::log (a)) + minimumTail;
    return juce::jlimit (minimumTail, 60.0, tail);
}

float SorvaneProcessor::computeTargetMs() const
{
    return values.targetDelayMs (currentBpm.load (std::memory_order_relaxed));
}

void SorvaneProcessor::updateTempo()
{
    auto* host = getPlayHead();
    if (host == nullptr)
        return;
    if (const auto position = host->getPosition())
        if (const auto bpm = position->getBpm())
            currentBpm.store (*bpm, std::memory_order_relaxed);
}

void SorvaneProcessor::publishPeaks (const BlockPeaks& peaks)
{
    raiseToAtLeast (feed.inputPeak, peaks.input);
    raiseToAtLeast (feed.outputPeak, peaks.output);
    raiseToAtLeast (feed.duckPeak, peaks.duck);
}

bool SorvaneProcessor::acceptsMidi() const { return false; }
bool SorvaneProcessor::producesMidi() const { return false; }

// JUCE 7.0.5's LV2 wrapper writes a bypass parameter from the host's
// "enabled" port before every block, which calls every listener and echoes
// the value to the host each time, and overrides the parameter itself; with
// none it calls processBlockBypassed while the port is off.
juce::AudioProcessorParameter* SorvaneProcessor::getBypassParameter() const
{
    return wrapperType == wrapperType_LV2 ? nullptr : bypassParameter;
}

juce::AudioProcessorEditor* SorvaneProcessor::createEditor() { return new SorvaneEditor (*this, editorContext()); }
bool SorvaneProcessor::hasEditor() const { return true; }
EditorContext SorvaneProcessor::editorContext() { return { parameters, gestures, presetManager, edits, feed }; }

//==============================================================================
int SorvaneProcessor::getNumPrograms() { return (int) PresetManager::factory().size(); }

int SorvaneProcessor::getCurrentProgram() { return currentProgram.load(); }

// On the thread that asks, so the next block, a saved state and the editor
// have the program at once. The VST3 front tells the host its values.
void SorvaneProcessor::setCurrentProgram (int index)
{
    const auto program = nearestProgram (index);
    const SteppedValueSync::AnswersPaused noAnswersMeanwhile (steppedValues);
    currentProgram.store (program);
    presetManager.loadFactory (program);
}

const juce::String SorvaneProcessor::getProgramName (int index) { return PresetManager::factory()[(size_t) nearestProgram (index)].name; }

void SorvaneProcessor::changeProgramName (int, const juce::String&) {}

void SorvaneProcessor::onPresetNameChanged()
{
    followProgramOfCurrentName();

    // A user preset file may hold values between a toggle's or a choice's steps.
    steppedValues.settle();
}

// The host's program is the factory preset the settings are called by, if any.
void SorvaneProcessor::followProgramOfCurrentName()
{
    const auto row = PresetManager::findFactoryIndex (presetManager.getCurrentName());
    if (row >= 0)
        currentProgram.store (row);
}

//==============================================================================
void SorvaneProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    auto state = parameters.copyState();
    presetManager.writeCurrentName (state);
    edits.writeTo (state);
    StateFormat::writeBlob (state, destData);
}

void SorvaneProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto reading = StateFormat::readBlob (data, sizeInBytes, parameters.state.getType());
    if (reading.outcome != StateFormat::Outcome::read)
        return;

    const SteppedValueSync::AnswersPaused noAnswersMeanwhile (steppedValues);
    auto restored = reading.tree;
    legaliseRestoredValues (restored, parameters);
    edits.takeFrom (restored);
    presetManager.takeCurrentName (restored);
    // A restore names no preset choice, but the program goes back with it.
    followProgramOfCurrentName();
    parameters.replaceState (restored);
    // A toggle keeps a raw value the host gave it when the blob repeats its
    // on/off: the tree skips it.
    steppedValues.settle();
}

//==============================================================================
bool SorvaneProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto mainOut = layout.getMainOutputChannelSet();
    const auto mainIn = layout.getMainInputChannelSet();

    if (mainOut != juce::AudioChannelSet::stereo() && mainOut != juce::AudioChannelSet::mono())
        return false;

    if (mainIn != mainOut)
        return false;

    if (layout.inputBuses.size() > 1)
    {
        const auto& sidechain = layout.inputBuses.getReference (1);
        if (! sidechain.isDisabled() && sidechain != juce::AudioChannelSet::mono() && sidechain != juce::AudioChannelSet::stereo())
            return false;
    }

    return true;
}

//==============================================================================
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter() { return new SorvaneProcessor(); }
