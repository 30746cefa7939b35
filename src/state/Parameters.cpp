#include "state/Parameters.h"

namespace ParamChoices
{
juce::StringArray divisions() { return { "1/2", "1/4", "1/4D", "1/8", "1/8D", "1/8T", "1/16", "1/16D" }; }
juce::StringArray modes() { return { "Stereo", "Ping-Pong", "Cross", "Mid/Side" }; }
juce::StringArray duckSources() { return { "Internal", "External SC" }; }
} // namespace ParamChoices

namespace
{
constexpr int versionHint = 1;

juce::ParameterID idOf (const char* id) { return { id, versionHint }; }

std::unique_ptr<juce::RangedAudioParameter> makeFloat (const char* id, const char* name, float start, float end, float step, float skew, float defaultValue, const char* label)
{
    return std::make_unique<juce::AudioParameterFloat> (idOf (id),
                                                        name,
                                                        juce::NormalisableRange<float> (start, end, step, skew),
                                                        defaultValue,
                                                        juce::AudioParameterFloatAttributes().withLabel (label));
}

std::unique_ptr<juce::RangedAudioParameter> makeChoice (const char* id, const char* name, const juce::StringArray& choices, int defaultIndex)
{
    return std::make_unique<juce::AudioParameterChoice> (idOf (id), name, choices, defaultIndex);
}

std::unique_ptr<juce::RangedAudioParameter> makeBool (const char* id, const char* name, bool defaultValue)
{
    return std::make_unique<juce::AudioParameterBool> (idOf (id), name, defaultValue);
}
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout()
{
    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    layout.add (makeBool (ParamIDs::bypass, "Bypass", false),
                makeBool (ParamIDs::sync, "Sync", true),
                makeChoice (ParamIDs::division, "Division", ParamChoices::divisions(), 4),
                makeFloat (ParamIDs::timeMs, "Time", 1.0f, 2000.0f, 0.1f, 0.4f, 375.0f, "ms"),
                makeChoice (ParamIDs::mode, "Mode", ParamChoices::modes(), 1),
                makeFloat (ParamIDs::feedback, "Feedback", 0.0f, 95.0f, 0.1f, 1.0f, 35.0f, "%"),
                makeFloat (ParamIDs::tone, "Tone", 200.0f, 18000.0f, 1.0f, 0.5f, 6000.0f, "Hz"),
                makeFloat (ParamIDs::hpf, "HPF", 20.0f, 800.0f, 1.0f, 0.6f, 120.0f, "Hz"),
                makeFloat (ParamIDs::modDepth, "Mod Depth", 0.0f, 8.0f, 0.01f, 1.0f, 2.5f, "ms"),
                makeFloat (ParamIDs::modRate, "Mod Rate", 0.01f, 2.0f, 0.001f, 0.7f, 0.13f, "Hz"),
                makeFloat (ParamIDs::saturation, "Saturation", 0.0f, 1.0f, 0.001f, 1.0f, 0.25f, ""),
                makeFloat (ParamIDs::ducking, "Ducking", 0.0f, 1.0f, 0.001f, 1.0f, 0.0f, ""),
                makeFloat (ParamIDs::mix, "Mix", 0.0f, 100.0f, 0.1f, 1.0f, 21.0f, "%"),
                makeFloat (ParamIDs::outputDb, "Output", -24.0f, 12.0f, 0.1f, 1.0f, 0.0f, "dB"),
                makeChoice (ParamIDs::duckSource, "Duck Source", ParamChoices::duckSources(), 0),
                makeFloat (ParamIDs::duckAttack, "Duck Attack", 0.1f, 50.0f, 0.1f, 0.7f, 5.0f, "ms"),
                makeFloat (ParamIDs::duckRelease, "Duck Release", 10.0f, 800.0f, 1.0f, 0.7f, 120.0f, "ms"),
                makeFloat (ParamIDs::duckSens, "Duck Sens", -12.0f, 24.0f, 0.1f, 1.0f, 0.0f, "dB"));
    return layout;
}
