#include "state/XmlToTree.h"

namespace
{
void removeTextElements (juce::XmlElement& element)
{
    element.deleteAllTextElements();
    for (auto* child : element.getChildIterator())
        removeTextElements (*child);
}
} // namespace

juce::ValueTree treeFromXml (juce::XmlElement& document)
{
    removeTextElements (document);
    return juce::ValueTree::fromXml (document);
}
