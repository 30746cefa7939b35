/*
 * Builds the parameter layout the processor's tree is constructed from. The table in Param is
 * walked in order, and overload resolution on each descriptor's type picks the make() that turns
 * it into a float, choice or bool parameter.
 */
#include "state/Parameters.h"

namespace
{
constexpr int versionHint = 1;

juce::ParameterID idOf (const char* id) { return { id, versionHint }; }

std::unique_ptr<juce::RangedAudioParameter> make (const Param::Number& p)
{
    return std::make_unique<juce::AudioParameterFloat> (idOf (p.id),
                                                        p.name,
                                                        juce::NormalisableRange<float> (p.start, p.end, p.step, p.skew),
                                                        p.defaultValue,
                                                        juce::AudioParameterFloatAttributes().withLabel (p.label));
}

// The default goes in as an index, and the tree stores that index, so reordering the choices
// changes what saved states mean.
template <typename Choice>
std::unique_ptr<juce::RangedAudioParameter> make (const Param::Choices<Choice>& p)
{
    return std::make_unique<juce::AudioParameterChoice> (idOf (p.id), p.name, Param::textsOf (p), indexOf (p.defaultValue));
}

std::unique_ptr<juce::RangedAudioParameter> make (const Param::Switch& p)
{
    return std::make_unique<juce::AudioParameterBool> (idOf (p.id), p.name, p.defaultValue);
}

// An id listed at positions 2 and 5 looks up to one index, which cannot equal both, so the build
// stops.
constexpr bool idsAreUnique()
{
    for (size_t i = 0; i < Param::count; ++i)
        if (Param::indexOfId (Param::ids[i]) != i)
            return false;
    return true;
}

static_assert (idsAreUnique(), "every parameter is listed once");
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout()
{
    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    Param::forEach ([&] (const auto& parameter)
                    { layout.add (make (parameter)); });
    return layout;
}
