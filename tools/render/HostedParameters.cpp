/*
 * Turns typed text and stored values into the normalised 0 to 1 values that a hosted plug-in's
 * parameters take, and sends them. The constructor asks the plug-in once for each parameter's
 * range or entries, and later conversions rely on that snapshot. Typed text passes through
 * normalisedFromText(), which rejects bad input, while setFromStored() clamps an entry index
 * instead; both routes end in setNormalised(). The parameter pointers belong to the plug-in
 * instance, which must outlive this object.
 */
#include "HostedParameters.h"

#include "HostedParameterLookup.h"
#include "NearMatches.h"
#include "Numbers.h"
#include "RenderError.h"
#include "parameters/Parameters.h"

#include <cmath>
#include <optional>

namespace
{
// Host texts are cut to a length; VST3 strings hold at most 128 characters.
constexpr int maxTextLength = 128;

// Spreads the entries evenly over 0 to 1, matching the positions describe() reads them from: with
// 4 entries, index 2 gives 2/3. An index past the end is clamped, and a single entry gives 0
// rather than a division by zero.
float normalisedForIndex (const HostedParameter& target, int index)
{
    const auto last = target.entries.size() - 1;
    return last > 0 ? (float) juce::jlimit (0, last, index) / (float) last : 0.0f;
}

HostedParameter describe (const char* id, juce::AudioProcessorParameter& parameter)
{
    HostedParameter result;
    result.id = id;
    result.parameter = &parameter;
    result.label = parameter.getLabel();

    if (parameter.isDiscrete())
    {
        const auto count = parameter.getNumSteps();
        // Asks for the text at each step's own position: 3 steps are read at 0, 0.5 and 1. jmax
        // keeps the divisor at 1 when there is just one step.
        for (int i = 0; i < count; ++i)
            result.entries.add (parameter.getText ((float) i / (float) juce::jmax (1, count - 1), maxTextLength));
    }
    else
    {
        // The range is read back from the displayed text at both ends. getDoubleValue() takes the
        // leading number, so a unit after it does no harm.
        result.minimum = parameter.getText (0.0f, maxTextLength).getDoubleValue();
        result.maximum = parameter.getText (1.0f, maxTextLength).getDoubleValue();
    }
    return result;
}

// "500", "500ms" and "500 ms" all mean 500 of a parameter shown in ms.
std::optional<double> numberInUnits (const HostedParameter& target, const juce::String& text)
{
    // Only the parameter's own label is dropped. With the label "s", "500ms" becomes "500m", which
    // parseNumber() refuses, so a wrong unit is not silently taken as a number.
    auto number = text.trim();
    if (target.label.isNotEmpty() && number.endsWithIgnoreCase (target.label))
        number = number.dropLastCharacters (target.label.length()).trimEnd();
    return parseNumber (number);
}

std::optional<int> entryIndex (const HostedParameter& target, const juce::String& text)
{
    // Names go before indices, ignoring case. With the entries 1, 2 and 4, the text "2" therefore
    // picks the second entry, not the one at index 2.
    const auto byName = target.entries.indexOf (text.trim(), true);
    if (byName >= 0)
        return byName;

    const auto index = parseNumber (text.trim());
    if (index && *index == std::floor (*index) && *index >= 0 && *index < target.entries.size())
        return (int) *index;
    return std::nullopt;
}

} // namespace

void HostedParameters::setNormalised (const HostedParameter& target, float normalised)
{
    target.parameter->beginChangeGesture();
    target.parameter->setValueNotifyingHost (normalised);
    target.parameter->endChangeGesture();
}

juce::String HostedParameter::rangeText() const
{
    if (! isNumber())
        return entries.joinIntoString (" | ");
    return parameter->getText (0.0f, maxTextLength) + " .. " + parameter->getText (1.0f, maxTextLength) + (label.isEmpty() ? "" : " " + label);
}

juce::String HostedParameter::defaultText() const
{
    const auto text = parameter->getText (parameter->getDefaultValue(), maxTextLength);
    return isNumber() && label.isNotEmpty() ? text + " " + label : text;
}

HostedParameters::HostedParameters (juce::AudioPluginInstance& instance)
{
    // IDs that the plug-in does not show are skipped, so find() returns null for them. The list
    // keeps the order of Param::ids.
    for (const auto* id : Param::ids)
        if (auto* parameter = HostSupport::findHostedParameter (instance, id))
            parameters.push_back (describe (id, *parameter));
}

const HostedParameter* HostedParameters::find (const juce::String& id) const
{
    for (const auto& p : parameters)
        if (p.id == id)
            return &p;
    return nullptr;
}

const HostedParameter& HostedParameters::get (const juce::String& id) const
{
    if (const auto* found = find (id))
        return *found;

    juce::StringArray ids;
    for (const auto& p : parameters)
        ids.add (p.id);

    const auto near = nearMatches (id, ids, 1);
    throw RenderError ("unknown parameter ID " + id.quoted() + (near.isEmpty() ? juce::String() : " (did you mean " + near[0].quoted() + "?)")
                       + "; the IDs are: " + ids.joinIntoString (", "));
}

void HostedParameters::setFromText (const HostedParameter& target, const juce::String& text) const
{
    setNormalised (target, normalisedFromText (target, text));
}

float HostedParameters::normalisedFromText (const HostedParameter& target, const juce::String& text) const
{
    if (! target.isNumber())
    {
        const auto index = entryIndex (target, text);
        if (! index)
            throw RenderError (target.id + ": " + text.quoted() + " is not one of " + target.entries.joinIntoString (", ")
                               + " (or an index 0.." + juce::String (target.entries.size() - 1) + ")");
        return normalisedForIndex (target, *index);
    }

    const auto value = numberInUnits (target, text);
    if (! value)
        throw RenderError (target.id + ": " + text.quoted() + " is not a number" + (target.label.isEmpty() ? juce::String() : " of " + target.label));

    if (*value < target.minimum || *value > target.maximum)
        throw RenderError (target.id + ": " + text.trim() + " is out of range " + target.rangeText());

    // The plug-in does the mapping from real to normalised value, so its own curve applies. It
    // gets the number alone, with six decimals and no unit.
    return target.parameter->getValueForText (juce::String (*value, 6));
}

// An index beyond the list lands on the last entry: with 3 entries, 7 is limited to 3 here, then
// to 2 in normalisedForIndex(), giving 1.0. The cast drops any fraction, so 1.9 means entry 1.
void HostedParameters::setFromStored (const HostedParameter& target, double value) const
{
    if (target.isNumber())
        setNormalised (target, target.parameter->getValueForText (juce::String (value, 6)));
    else
        // Clamped before the cast: a stored number far out of int range would be undefined.
        setNormalised (target, normalisedForIndex (target, (int) juce::jlimit (0.0, (double) target.entries.size(), value)));
}
