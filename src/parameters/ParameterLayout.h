#pragma once

#include "parameters/Parameters.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The table as JUCE's parameters: each row made the float, choice or bool
// parameter of its kind, every stretch of one section's rows in a group.
juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

namespace Param
{
template <typename Choice>
juce::StringArray textsOf (const Choices<Choice>& parameter)
{
    return juce::StringArray (parameter.texts.data(), (int) parameter.texts.size());
}
} // namespace Param
