/*
 * Takes a borrowed plug-in instance through its hosting life: the constructor settles the buses
 * and prepares it, process() runs it block by block, the destructor releases it. Audio goes in and
 * comes out through one shared buffer. The instance must outlive the session.
 */
#include "PluginSession.h"

#include "RenderError.h"

#include <cmath>

namespace
{
juce::AudioChannelSet channelSetFor (int channels)
{
    return channels == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo();
}

juce::String channelText (int channels) { return channels == 1 ? "mono" : "stereo"; }
} // namespace

PluginSession::PluginSession (juce::AudioPluginInstance& instance, double rate, int samplesPerBlock, double bpm, int mainChannels, int sidechainChannels)
    : plugin (instance),
      sampleRate (rate),
      blockSize (samplesPerBlock),
      numMain (mainChannels),
      numSidechain (sidechainChannels),
      playHead (bpm, rate),
      ioBuffer (mainChannels + sidechainChannels, samplesPerBlock)
{
    // The buses come first, because prepareToPlay sets the processor up for the layout in force at
    // that moment.
    configureBuses();
    plugin.setNonRealtime (true);
    plugin.setPlayHead (&playHead);
    plugin.prepareToPlay (sampleRate, blockSize);
}

PluginSession::~PluginSession()
{
    plugin.releaseResources();
    // The play head is a member of this session, so the plug-in must drop its pointer before the
    // member is destroyed.
    plugin.setPlayHead (nullptr);
}

void PluginSession::configureBuses()
{
    auto layout = plugin.getBusesLayout();
    if (layout.inputBuses.isEmpty() || layout.outputBuses.isEmpty())
        throw RenderError ("the plug-in has no main audio buses");

    layout.inputBuses.getReference (0) = channelSetFor (numMain);
    layout.outputBuses.getReference (0) = channelSetFor (numMain);

    if (layout.inputBuses.size() > 1)
        layout.inputBuses.getReference (1) = numSidechain > 0 ? channelSetFor (numSidechain) : juce::AudioChannelSet::disabled();
    else if (numSidechain > 0)
        throw RenderError ("the plug-in has no sidechain bus");

    if (! plugin.setBusesLayout (layout))
        throw RenderError ("the plug-in does not accept " + channelText (numMain) + " audio" + (numSidechain > 0 ? " with a " + channelText (numSidechain) + " sidechain" : juce::String()));
}

void PluginSession::startFromSettings()
{
    ioBuffer.clear();
    process (1, 0);

    plugin.releaseResources();
    plugin.prepareToPlay (sampleRate, blockSize);
}

double PluginSession::tailSeconds() const
{
    // An endless tail is expected to last a minute.
    constexpr double endlessTailSeconds = 60.0;
    const auto seconds = plugin.getTailLengthSeconds();
    // An infinite tail becomes 60 s and a negative one 0; a finite 2.5 stays 2.5.
    return std::isfinite (seconds) ? juce::jmax (0.0, seconds) : endlessTailSeconds;
}

void PluginSession::process (int numSamples, juce::int64 position)
{
    playHead.setSamplePosition (position);
    // Refers to ioBuffer's own memory without copying, so the output lands in buffer(). numSamples
    // must not exceed blockSize.
    juce::AudioBuffer<float> block (ioBuffer.getArrayOfWritePointers(), ioBuffer.getNumChannels(), numSamples);
    plugin.processBlock (block, midi);
    // MIDI the plug-in left here would otherwise be its input in the next block.
    midi.clear();
}
