/*
 * Turns the constant parameter table into the layout the tree is built from. Param::forEach hands
 * over the rows in host order, and the make overload for a row's kind builds its JUCE parameter.
 * Parameters of one section gather in an open group, which moves into the layout when the section
 * changes or when take closes it; those without a section go straight into the layout.
 */
#include "parameters/ParameterLayout.h"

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

template <typename Choice>
std::unique_ptr<juce::RangedAudioParameter> make (const Param::Choices<Choice>& p)
{
    return std::make_unique<juce::AudioParameterChoice> (idOf (p.id), p.name, Param::textsOf (p), indexOf (p.defaultValue));
}

std::unique_ptr<juce::RangedAudioParameter> make (const Param::Switch& p)
{
    return std::make_unique<juce::AudioParameterBool> (idOf (p.id), p.name, p.defaultValue);
}

using Layout = juce::AudioProcessorValueTreeState::ParameterLayout;
using Group = juce::AudioProcessorParameterGroup;

// Lays the parameters out in host order, each stretch of one section's
// parameters in a group of its own.
class GroupedLayout
{
public:
    template <typename Parameter>
    void add (const Parameter& parameter)
    {
        // Sections are compared by address, so a row must refer to the shared Section constant; a
        // copy with equal texts would open another group.
        if (&parameter.section != sectionOfStretch)
            startStretch (parameter.section, parameter.id);
        if (stretch != nullptr)
            stretch->addChild (make (parameter));
        else
            layout.add (make (parameter));
    }

    Layout take()
    {
        // The last group is still open after the last row; without this call timeChange and freeze
        // would be missing from the layout.
        endStretch();
        return std::move (layout);
    }

private:
    // The group is named after its first parameter too, because a section may
    // come back later in host order.
    void startStretch (const Param::Section& section, const char* firstParameterId)
    {
        endStretch();
        sectionOfStretch = &section;
        // The time section comes up three times in host order and gives the groups time.sync,
        // time.mix and time.timeChange, so the IDs stay distinct.
        if (section.id != nullptr)
            stretch = std::make_unique<Group> (juce::String (section.id) + "." + firstParameterId, section.name, "|");
    }

    void endStretch()
    {
        // The move leaves stretch null, which lets add put a following parameter without a section
        // directly into the layout.
        if (stretch != nullptr)
            layout.add (std::move (stretch));
    }

    Layout layout;
    const Param::Section* sectionOfStretch = nullptr;
    std::unique_ptr<Group> stretch; // null outside every section
};
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout()
{
    GroupedLayout layout;
    Param::forEach ([&] (const auto& parameter)
                    { layout.add (parameter); });
    return layout.take();
}
