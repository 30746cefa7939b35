#include "state/XmlToTree.h"

namespace
{
// JUCE's parser keeps every copy of a repeated attribute, and the tree would
// then hold two properties of one name, which its readers and a save do not
// agree on. The first is the one the element itself answers with.
void keepFirstOfEachAttribute (juce::XmlElement& element)
{
    juce::StringArray names, values;
    for (int i = 0; i < element.getNumAttributes(); ++i)
        if (! names.contains (element.getAttributeName (i)))
        {
            names.add (element.getAttributeName (i));
            values.add (element.getAttributeValue (i));
        }
    if (names.size() == element.getNumAttributes())
        return;

    element.removeAllAttributes();
    for (int i = 0; i < names.size(); ++i)
        element.setAttribute (names[i], values[i]);
}

void normalise (juce::XmlElement& element)
{
    element.deleteAllTextElements();
    keepFirstOfEachAttribute (element);
    for (auto* child : element.getChildIterator())
        normalise (*child);
}
} // namespace

juce::ValueTree treeFromXml (juce::XmlElement& document)
{
    normalise (document);
    return juce::ValueTree::fromXml (document);
}
