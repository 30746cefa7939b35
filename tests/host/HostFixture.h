#pragma once

#include "TempoPlayHead.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <memory>

// A silent stereo buffer of length samples.
juce::AudioBuffer<float> silentStereo (int length);

struct HostSettings
{
    double sampleRate = 48000.0;
    int blockSize = 512;
    juce::AudioChannelSet mainBus = juce::AudioChannelSet::stereo();
    juce::AudioChannelSet sidechain = juce::AudioChannelSet::disabled();
};

// The built Sorvane.vst3 bundle (path in SORVANE_VST3) loaded through JUCE's
// VST3 host, the way a DAW loads it: every call crosses the VST3 interfaces.
// Use it on the message thread (the test main's thread).
using HostSupport::TempoPlayHead;

class HostedSorvane
{
public:
    // Null, with a test failure saying why, when the bundle does not load or
    // refuses the layout. The instance comes back prepared to play.
    static std::unique_ptr<HostedSorvane> create (const HostSettings& settings = {});

    // The bare instance straight from the host, before any layout or prepare.
    static std::unique_ptr<juce::AudioPluginInstance> createInstance (double sampleRate, int blockSize, juce::String& error);

    ~HostedSorvane();

    juce::AudioPluginInstance& plugin() { return *instance; }

    // Null when the host lists no parameter for that plug-in ID.
    juce::AudioProcessorParameter* parameter (const juce::String& parameterID) const;

    // Reaches the plug-in at once while the transport stands, and with the
    // next processed block while a play head is playing.
    void setNormalised (const juce::String& parameterID, float normalisedValue);
    // As a user types it into the host: a number ("500"), an entry ("Cross")
    // or an on/off word ("Off"); the plug-in parses it.
    void setText (const juce::String& parameterID, const juce::String& text);
    // The host's view of a value: JUCE's host keeps its own cache of what it
    // sent and what the plug-in told it.
    float normalised (const juce::String& parameterID) const;
    juce::String text (const juce::String& parameterID) const;

    // Main channels first, then the sidechain's when it is enabled.
    void process (juce::AudioBuffer<float>& buffer, juce::AudioPlayHead* playHead = nullptr);
    // The buffer in consecutive blocks of blockSize, the last one shorter.
    void processInBlocks (juce::AudioBuffer<float>& buffer, int blockSize, juce::AudioPlayHead* playHead = nullptr);

    juce::MemoryBlock saveState();
    void restoreState (const juce::MemoryBlock& state);
    // The plug-in's own XML inside the host's saved state; null if absent.
    std::unique_ptr<juce::XmlElement> savedPluginXml();
    // The real value the plug-in holds, from savedPluginXml(); NaN if absent.
    float pluginValue (const juce::String& parameterID);
    // Restores a blob of the plug-in's own through the host, as a project
    // holding it would: for data the plug-in never wrote.
    void restorePluginBlob (const juce::MemoryBlock& pluginBlob);

    // Lets the host's message loop run until done() holds or two seconds
    // pass; the plug-in's own message thread answers meanwhile. Returns done().
    bool waitUntil (const std::function<bool()>& done);

private:
    explicit HostedSorvane (std::unique_ptr<juce::AudioPluginInstance> pluginInstance);
    // Like parameter(), but a missing one fails the test.
    juce::AudioProcessorParameter* required (const juce::String& parameterID) const;

    std::unique_ptr<juce::AudioPluginInstance> instance;
    juce::MidiBuffer midi;
};
