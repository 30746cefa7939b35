#pragma once

#include "parameters/Parameters.h"

// One parameter set to a value, as the parameter stores it: 0 or 1 for a
// switch, the index for a choice, the number itself.
struct ParameterChange
{
    constexpr ParameterChange (const char* id, float storedValue) : parameterID (id), value (storedValue) {}
    constexpr ParameterChange (const Param::Switch& parameter, bool on) : parameterID (parameter.id), value (Param::stored (on)) {}
    constexpr ParameterChange (const Param::Number& parameter, float number) : parameterID (parameter.id), value (number) {}
    template <typename Choice>
    constexpr ParameterChange (const Param::Choices<Choice>& parameter, Choice choice) : parameterID (parameter.id), value (Param::stored (choice))
    {
    }

    const char* parameterID;
    float value;
};
