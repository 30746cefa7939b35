#pragma once

#include "gui/PluginEditor.h"

#include <stdexcept>

// The editor's parts as the tests find them: by their component IDs.
namespace EditorParts
{
inline juce::Component* findById (juce::Component& parent, const juce::String& id)
{
    for (auto* child : parent.getChildren())
    {
        if (child->getComponentID() == id)
            return child;
        if (auto* found = findById (*child, id))
            return found;
    }
    return nullptr;
}

// The component of that ID and type inside an editor; a missing one throws,
// which fails the test.
template <typename ComponentType = juce::Component>
ComponentType& find (juce::Component& root, const juce::String& id)
{
    if (auto* found = dynamic_cast<ComponentType*> (findById (root, id)))
        return *found;
    throw std::runtime_error ("the editor has no component \"" + id.toStdString() + "\" of that type");
}
} // namespace EditorParts
