/*
 * Loads the built bundle through JUCE's VST3 host and gives tests a prepared instance to set, run,
 * save and restore. Creation goes in a fixed order: scan the bundle, start the instance, set the
 * bus layout, then prepare, and a failure on the way yields null. Parameter access goes by plug-in
 * ID through one lookup, and the state helpers unwrap the host's XML to reach the plug-in's own
 * blob.
 */
#include "HostFixture.h"

#include "HostedParameterLookup.h"
#include "SorvaneBundle.h"

#include <gtest/gtest.h>

#include <limits>

juce::AudioBuffer<float> silentStereo (int length)
{
    juce::AudioBuffer<float> buffer (2, length);
    buffer.clear();
    return buffer;
}

namespace
{
std::unique_ptr<juce::PluginDescription> describeBundle (juce::String& error)
{
    const auto bundle = juce::SystemStats::getEnvironmentVariable ("SORVANE_VST3", {});
    // The bundle has to be a directory; an unset variable and a path to a plain file both end here
    // with the path quoted in the error.
    if (bundle.isEmpty() || ! juce::File (bundle).isDirectory())
    {
        error = "SORVANE_VST3 does not name a built bundle: \"" + bundle + "\"";
        return nullptr;
    }

    auto scan = HostSupport::findSorvane (juce::File (bundle));
    error = scan.error;
    return std::move (scan.description);
}

// Starts from the instance's current layout and changes only the sets the settings name. Main
// input and output get the same set; the sidechain is written only if a second input bus exists,
// as the index would otherwise be out of range.
juce::AudioProcessor::BusesLayout layoutFor (const juce::AudioPluginInstance& instance, const HostSettings& settings)
{
    auto layout = instance.getBusesLayout();
    layout.getChannelSet (true, 0) = settings.mainBus;
    layout.getChannelSet (false, 0) = settings.mainBus;
    if (layout.inputBuses.size() > 1)
        layout.getChannelSet (true, 1) = settings.sidechain;
    return layout;
}
} // namespace

std::unique_ptr<juce::AudioPluginInstance> HostedSorvane::createInstance (double sampleRate, int blockSize, juce::String& error)
{
    const auto description = describeBundle (error);
    if (description == nullptr)
        return nullptr;

    return HostSupport::startInstance (*description, sampleRate, blockSize, error);
}

std::unique_ptr<HostedSorvane> HostedSorvane::create (const HostSettings& settings)
{
    juce::String error;
    auto instance = createInstance (settings.sampleRate, settings.blockSize, error);
    if (instance == nullptr)
    {
        ADD_FAILURE() << "the VST3 host could not load Sorvane: " << error;
        return nullptr;
    }

    // Without this check layoutFor() would leave the sidechain out silently, and the test would
    // run without the bus it asked for.
    if (settings.sidechain != juce::AudioChannelSet::disabled() && instance->getBusCount (true) < 2)
    {
        ADD_FAILURE() << "the host sees no sidechain bus";
        return nullptr;
    }

    if (! instance->setBusesLayout (layoutFor (*instance, settings)))
    {
        ADD_FAILURE() << "the plug-in refused main bus " << settings.mainBus.getDescription()
                      << " with sidechain " << settings.sidechain.getDescription();
        return nullptr;
    }

    // Comes after the layout is accepted, so the plug-in prepares for the channel counts it will
    // process.
    instance->prepareToPlay (settings.sampleRate, settings.blockSize);
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<HostedSorvane> (new HostedSorvane (std::move (instance)));
}

HostedSorvane::HostedSorvane (std::unique_ptr<juce::AudioPluginInstance> pluginInstance)
    : instance (std::move (pluginInstance))
{
}

// Pairs with the prepareToPlay() in create(), the one place that constructs this object.
HostedSorvane::~HostedSorvane() { instance->releaseResources(); }

juce::AudioProcessorParameter* HostedSorvane::parameter (const juce::String& parameterID) const
{
    return HostSupport::findHostedParameter (*instance, parameterID);
}

juce::AudioProcessorParameter* HostedSorvane::required (const juce::String& parameterID) const
{
    auto* found = parameter (parameterID);
    if (found == nullptr)
        ADD_FAILURE() << "the host lists no parameter \"" << parameterID << "\"";
    return found;
}

void HostedSorvane::setNormalised (const juce::String& parameterID, float normalisedValue)
{
    if (auto* p = required (parameterID))
    {
        // The gesture brackets the change, as a host control does when a user moves it.
        p->beginChangeGesture();
        p->setValueNotifyingHost (normalisedValue);
        p->endChangeGesture();
    }
}

void HostedSorvane::setText (const juce::String& parameterID, const juce::String& text)
{
    // Looking the parameter up here first means an unknown ID gives one test failure, since
    // setNormalised() is then not reached.
    if (auto* p = required (parameterID))
        setNormalised (parameterID, p->getValueForText (text));
}

float HostedSorvane::normalised (const juce::String& parameterID) const
{
    auto* p = required (parameterID);
    // Normalised values run from 0 to 1, so -1 cannot be mistaken for a real one.
    return p != nullptr ? p->getValue() : -1.0f;
}

juce::String HostedSorvane::text (const juce::String& parameterID) const
{
    auto* p = required (parameterID);
    return p != nullptr ? p->getCurrentValueAsText() : juce::String();
}

void HostedSorvane::process (juce::AudioBuffer<float>& buffer, juce::AudioPlayHead* playHead)
{
    // The play head is lent for this one block. Clearing it afterwards keeps the instance from
    // holding a pointer to a caller's local object.
    instance->setPlayHead (playHead);
    midi.clear();
    instance->processBlock (buffer, midi);
    instance->setPlayHead (nullptr);
}

void HostedSorvane::processInBlocks (juce::AudioBuffer<float>& buffer, int blockSize, juce::AudioPlayHead* playHead)
{
    // blockSize must be above zero, or start would not advance. For example, 25696 samples in
    // blocks of 512 give 50 full blocks and a last one of 96.
    for (int start = 0; start < buffer.getNumSamples(); start += blockSize)
    {
        // This buffer refers to the caller's channels from start onwards and copies nothing, so
        // the result lands in the caller's buffer.
        juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), start, std::min (blockSize, buffer.getNumSamples() - start));
        process (block, playHead);
    }
}

juce::MemoryBlock HostedSorvane::saveState()
{
    juce::MemoryBlock state;
    instance->getStateInformation (state);
    return state;
}

void HostedSorvane::restoreState (const juce::MemoryBlock& state)
{
    instance->setStateInformation (state.getData(), (int) state.getSize());
}

std::unique_ptr<juce::XmlElement> HostedSorvane::savedPluginXml()
{
    // The host keeps the component state base64-encoded; inside it the
    // wrapper's trailer follows the plug-in's blob, whose length field
    // keeps the reader to the blob.
    const auto hostState = saveState();
    // Gives null when the data is not in JUCE's binary XML form; the same holds for the blob at
    // the end.
    const auto hostXml = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());
    if (hostXml == nullptr)
        return nullptr;

    const auto* component = hostXml->getChildByName ("IComponent");
    if (component == nullptr)
        return nullptr;

    juce::MemoryBlock blob;
    // This is MemoryBlock's own base64 form, which restorePluginBlob() writes with
    // toBase64Encoding().
    blob.fromBase64Encoding (component->getAllSubText());
    return juce::AudioProcessor::getXmlFromBinary (blob.getData(), (int) blob.getSize());
}

float HostedSorvane::pluginValue (const juce::String& parameterID)
{
    const auto xml = savedPluginXml();
    const auto* child = xml != nullptr ? xml->getChildByAttribute ("id", parameterID) : nullptr;
    // NaN compares unequal to everything, so a missing parameter fails a caller's comparison
    // instead of passing as some value.
    return child != nullptr ? (float) child->getDoubleAttribute ("value") : std::numeric_limits<float>::quiet_NaN();
}

void HostedSorvane::restorePluginBlob (const juce::MemoryBlock& pluginBlob)
{
    // The host's own state with the component's blob replaced; without the
    // wrapper's trailer the wrapper hands all of it to the plug-in.
    const auto hostState = saveState();
    auto hostXml = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());
    // A failed ASSERT returns from this function only; the calling test goes on with the state
    // unchanged.
    ASSERT_NE (hostXml, nullptr);
    auto* component = hostXml->getChildByName ("IComponent");
    ASSERT_NE (component, nullptr);
    // The old text has to go first, because a reader joins all text inside the element and would
    // get both blobs run together.
    component->deleteAllTextElements();
    component->addTextElement (pluginBlob.toBase64Encoding());

    juce::MemoryBlock edited;
    juce::AudioProcessor::copyXmlToBinary (*hostXml, edited);
    restoreState (edited);
}

bool HostedSorvane::waitUntil (const std::function<bool()>& done)
{
    const auto deadline = juce::Time::getMillisecondCounter() + 2000;
    // The condition is tested before each 5 ms slice of the message loop, so one that already
    // holds returns without waiting. It is called repeatedly and once more at the end, so it must
    // bear being asked again.
    while (! done() && juce::Time::getMillisecondCounter() < deadline)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
    return done();
}
