/*
 * Checks that the values a host was last told match the values the parameters hold, and that
 * toggles and choices rest on their steps. Values between steps come in by a preset file, a host
 * edit, a restored state and automation, while HostEar records what the processor's listeners are
 * told. Presets, programs and restored states must be right at once; a host edit is put right
 * later, so its test runs the message loop first. Automation from the audio thread keeps the
 * host's value.
 */
#include "ScopedConfigHome.h"
#include "plugin/PluginProcessor.h"

#include <gtest/gtest.h>

#include <map>
#include <thread>

namespace
{
// What a host hears: the last value each parameter told the processor's
// listeners, which is what a wrapper passes on to its host.
class HostEar : private juce::AudioProcessorListener
{
public:
    // Registered for its whole life, so it must be destroyed before the processor.
    explicit HostEar (juce::AudioProcessor& p) : processor (p) { processor.addListener (this); }
    ~HostEar() override { processor.removeListener (this); }

    // The host heard exactly what every parameter holds, toggles and choices
    // on their steps.
    testing::AssertionResult heardWhatThePluginHolds() const
    {
        for (auto* parameter : processor.getParameters())
        {
            auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);
            const auto held = parameter->getValue();
            const auto id = ranged != nullptr ? ranged->getParameterID() : juce::String (parameter->getParameterIndex());
            // Converting to the real value and back snaps to a step, so a value that changes on
            // the way was between steps. With division's steps of 1/7, 0.49 becomes entry 3 and
            // comes back as 3/7.
            if (ranged != nullptr && ranged->isDiscrete() && ranged->convertTo0to1 (ranged->convertFrom0to1 (held)) != held)
                return testing::AssertionFailure() << id << " holds " << held << ", between its steps";
            // A parameter that has not been reported yet is no mismatch.
            const auto found = heard.find (parameter->getParameterIndex());
            if (found != heard.end() && found->second != held)
                return testing::AssertionFailure() << id << ": the host last heard " << found->second << ", the plug-in holds " << held;
        }
        return testing::AssertionSuccess();
    }

    float lastHeard (const juce::AudioProcessorParameter& parameter) const
    {
        const auto found = heard.find (parameter.getParameterIndex());
        // -1 lies outside the normalised range, so it cannot pass for a heard value.
        return found != heard.end() ? found->second : -1.0f;
    }

private:
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override { heard[index] = value; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    juce::AudioProcessor& processor;
    std::map<int, float> heard;
};

// Values a host or a file may carry between a toggle's or a choice's steps.
const std::pair<const char*, const char*> kBetweenSteps[] = {
    { "sync", "0.678" },
    { "division", "2.6" },
    { "mode", "1.4" },
    { "duckSource", "0.51" },
    { "hpf", "120.4" },
};

class HostHearsTest : public testing::Test
{
protected:
    juce::RangedAudioParameter& parameter (const char* id) { return *processor.parameters.getParameter (id); }

    // What the host sends: a normalised value, as a host edit outside the audio.
    void hostSends (const char* id, float normalised)
    {
        parameter (id).beginChangeGesture();
        parameter (id).setValueNotifyingHost (normalised);
        parameter (id).endChangeGesture();
    }

    // Long enough for a few of the answering timer's ticks.
    static void letMessagesRun() { juce::MessageManager::getInstance()->runDispatchLoopUntil (200); }

    // The order matters: the config home is in place before the processor is built, and the ear,
    // destroyed first, can still remove itself from a living processor.
    ScopedConfigHome configHome;
    SorvaneProcessor processor;
    HostEar ear { processor };
};
} // namespace

TEST_F (HostHearsTest, AUserPresetHoldingValuesBetweenStepsLoadsOnThem)
{
    ASSERT_TRUE (processor.presetManager.saveUserPreset ("Between"));
    const auto file = processor.presetManager.getPresetFolder().getChildFile ("Between.ksdly");
    auto document = juce::parseXML (file);
    ASSERT_NE (document, nullptr);
    // The file holds real values, not normalised ones, so 2.6 lies between division's entries 2
    // and 3.
    for (const auto& [id, stored] : kBetweenSteps)
        document->getChildByAttribute ("id", id)->setAttribute ("value", stored);
    ASSERT_TRUE (document->writeTo (file));

    ASSERT_TRUE (processor.presetManager.loadUserPreset ("Between"));

    EXPECT_TRUE (ear.heardWhatThePluginHolds());
    const auto state = processor.parameters.copyState();
    const std::pair<const char*, float> held[] = { { "sync", 1.0f }, { "division", 3.0f }, { "mode", 1.0f }, { "duckSource", 1.0f }, { "hpf", 120.0f } };
    for (const auto& [id, value] : held)
    {
        EXPECT_EQ (processor.parameters.getRawParameterValue (id)->load(), value) << id;
        // Saved again as held, not as read.
        EXPECT_EQ ((float) state.getChildWithProperty ("id", id).getProperty ("value"), value) << id;
    }
}

TEST_F (HostHearsTest, AHostValueBetweenStepsIsAnsweredWithTheStepItLandsOn)
{
    // Normalised values: sync 0.678 is nearer 1, and division 0.49 * 7 = 3.43 lands on entry 3.
    const std::pair<const char*, float> sent[] = { { "bypass", 0.2f }, { "sync", 0.678f }, { "division", 0.49f }, { "mode", 0.17f }, { "duckSource", 0.51f } };
    for (const auto& [id, value] : sent)
        hostSends (id, value);
    // The answer waits for the message loop, so nothing has been put right yet.
    EXPECT_FALSE (ear.heardWhatThePluginHolds()) << "answered before the message thread ran";

    letMessagesRun();
    EXPECT_TRUE (ear.heardWhatThePluginHolds());
    EXPECT_EQ (ear.lastHeard (parameter ("sync")), 1.0f);
    EXPECT_EQ (ear.lastHeard (parameter ("division")), 3.0f / 7.0f);
    EXPECT_EQ (ear.lastHeard (parameter ("duckSource")), 1.0f);
}

TEST_F (HostHearsTest, ResetAndProgramsAfterHostValuesBetweenStepsLeaveEveryValueOnItsStep)
{
    hostSends ("bypass", 0.7f);
    hostSends ("sync", 0.3f);

    processor.presetManager.loadFactory (0); // RESET
    // Checked before the message loop runs: loading has to settle the values itself.
    EXPECT_TRUE (ear.heardWhatThePluginHolds());
    processor.setCurrentProgram (17);
    EXPECT_TRUE (ear.heardWhatThePluginHolds());
    EXPECT_EQ (parameter ("bypass").getValue(), 1.0f);

    // Answers still pending from the two host edits must not upset what the loads settled.
    letMessagesRun();
    EXPECT_TRUE (ear.heardWhatThePluginHolds());
}

TEST_F (HostHearsTest, ARestoredBlobHoldingValuesBetweenStepsRestoresOnThemOverTheSameSettings)
{
    // The same on/off and entries first, which the parameter tree would skip.
    hostSends ("sync", 0.9f);
    // Entry 3 exactly, which is also where the blob's 2.6 lands.
    hostSends ("division", 3.0f / 7.0f);

    auto xml = processor.parameters.copyState().createXml();
    for (const auto& [id, stored] : kBetweenSteps)
        xml->getChildByAttribute ("id", id)->setAttribute ("value", stored);
    juce::MemoryBlock blob;
    juce::AudioProcessor::copyXmlToBinary (*xml, blob);
    processor.setStateInformation (blob.getData(), (int) blob.getSize());

    // No message loop here either. The host last heard 0.9 for sync, so it must be told 1 although
    // the toggle counted as on already.
    EXPECT_TRUE (ear.heardWhatThePluginHolds());
    EXPECT_EQ (parameter ("sync").getValue(), 1.0f);
}

TEST_F (HostHearsTest, AutomationBetweenStepsIsTheHostsOwnAndGetsNoAnswer)
{
    processor.prepareToPlay (48000.0, 64);
    // A thread of its own, so that neither the processing nor the change happens on the message
    // thread.
    std::thread audio ([this]
                       {
                           juce::AudioBuffer<float> buffer (2, 64);
                           juce::MidiBuffer midi;
                           buffer.clear();
                           processor.processBlock (buffer, midi);
                           // The wrapper applies automation on the audio thread, between blocks.
                           parameter ("mode").setValueNotifyingHost (0.4f);
                           processor.processBlock (buffer, midi); });
    // Joined before anything is read, since the ear's map has no lock.
    audio.join();

    letMessagesRun();
    EXPECT_EQ (ear.lastHeard (parameter ("mode")), 0.4f);
    // The host keeps its 0.4, while the raw value is the step it lands on, 1.
    EXPECT_EQ (processor.parameters.getRawParameterValue ("mode")->load(), 1.0f);
}
