/*
 * Carries the editable settings between the live plug-in and an EditableSettings, and between that
 * and a stored tree. Values stand in the order of Param::ids, so an index means the same parameter
 * in all four functions. The tree names parameters by ID instead, so the order of its children
 * does not matter to fromTree.
 */
#include "state/UserSettings.h"

#include "state/StateNames.h"

#include <cmath>

namespace UserSettings
{
EditableSettings read (const juce::AudioProcessorValueTreeState& parameters, const PresetManager& presets)
{
    EditableSettings settings;
    settings.values.reserve (Param::count);
    // These are real values in each parameter's own range, not normalised ones; write passes on
    // the same kind.
    for (const auto* id : Param::ids)
        settings.values.push_back (parameters.getRawParameterValue (id)->load());
    settings.presetName = presets.getCurrentName();
    settings.isUserPreset = presets.isCurrentUserPreset();
    return settings;
}

void write (ParameterGestures& gestures, PresetManager& presets, const EditableSettings& to, const EditableSettings& from)
{
    std::vector<ParameterChange> changes;
    // Bounded by both lists as well, so parameters beyond the end of a shorter one are left alone.
    for (size_t index = 0; index < Param::count && index < to.values.size() && index < from.values.size(); ++index)
        if (to.values[index] != from.values[index])
            changes.emplace_back (Param::ids[index], to.values[index]);
    // Called even when nothing differs, with an empty list.
    gestures.writeStep (changes);

    if (to.presetName != from.presetName || to.isUserPreset != from.isUserPreset)
        presets.setCurrentName (to.presetName, to.isUserPreset);
}

juce::ValueTree toTree (const EditableSettings& settings, const juce::Identifier& type)
{
    juce::ValueTree tree (type);
    tree.setProperty (StateNames::presetName, settings.presetName, nullptr);
    tree.setProperty (StateNames::isUserPreset, settings.isUserPreset, nullptr);
    for (size_t index = 0; index < Param::count && index < settings.values.size(); ++index)
        tree.appendChild (juce::ValueTree (StateNames::parameter, { { StateNames::id, Param::ids[index] }, { StateNames::value, settings.values[index] } }), nullptr);
    return tree;
}

EditableSettings fromTree (const juce::ValueTree& tree, EditableSettings base)
{
    base.presetName = tree.getProperty (StateNames::presetName, base.presetName).toString();
    base.isUserPreset = tree.getProperty (StateNames::isUserPreset, base.isUserPreset);
    for (const auto& child : tree)
    {
        const auto index = Param::indexOfId (child.getProperty (StateNames::id).toString().toRawUTF8());
        // A missing value becomes NaN, which the isfinite test below turns away, so the base's
        // value stays.
        const auto value = (float) child.getProperty (StateNames::value, std::nanf (""));
        // An index outside the base's values is passed over. If two children name the same
        // parameter, the later one wins.
        if (index < base.values.size() && std::isfinite (value))
            base.values[index] = value;
    }
    return base;
}
} // namespace UserSettings
