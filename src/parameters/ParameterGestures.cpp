/*
 * Sends each requested value through its parameter as a host gesture, and reads the parameter
 * before and after to learn what really moved.
 */
#include "parameters/ParameterGestures.h"

ParameterGestures::ParameterGestures (juce::AudioProcessorValueTreeState& parameterTree) : parameters (parameterTree) {}

std::vector<ParameterGestures::Moved> ParameterGestures::writeStep (const std::vector<ParameterChange>& changes)
{
    std::vector<Moved> moved;
    for (const auto& change : changes)
    {
        auto* parameter = parameters.getParameter (change.parameterID);
        if (parameter == nullptr)
            continue;

        const auto before = parameter->convertFrom0to1 (parameter->getValue());
        parameter->beginChangeGesture();
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (change.value));
        parameter->endChangeGesture();

        // Read back instead of taken from change.value, because the range limits it: 2500 asked of
        // timeMs ends as 2000.
        const auto after = parameter->convertFrom0to1 (parameter->getValue());
        if (after != before)
            moved.push_back ({ change.parameterID, before, after });
    }
    return moved;
}
