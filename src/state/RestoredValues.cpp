/*
 * Rewrites a restored tree in place by sending each known parameter's value through its range and
 * back. Children with an unknown id or no value stay untouched.
 */
#include "state/RestoredValues.h"

#include "state/StateNames.h"

#include <cmath>

void legaliseRestoredValues (juce::ValueTree& restored, const juce::AudioProcessorValueTreeState& parameters)
{
    for (auto child : restored)
    {
        const auto* parameter = parameters.getParameter (child.getProperty (StateNames::id).toString());
        if (parameter == nullptr || ! child.hasProperty (StateNames::value))
            continue;

        const auto stored = (float) child.getProperty (StateNames::value);
        const auto legal = std::isnan (stored) ? parameter->convertFrom0to1 (parameter->getDefaultValue())
                                               : parameter->convertFrom0to1 (parameter->convertTo0to1 (stored));
        // NaN compares unequal to everything, so its default is written here too. A switch stored
        // as 0.678 snaps to 1 and is rewritten.
        if (legal != stored)
            child.setProperty (StateNames::value, legal, nullptr);
    }
}
