#pragma once

#include <juce_data_structures/juce_data_structures.h>

// juce::ValueTree::fromXml for documents from outside (a host's saved state,
// a preset file): a tree has no place for XML text, so text elements a
// damaged or hand-edited document holds are removed first instead of being
// converted into nothing, and of an attribute given twice in one element
// only the first is kept, the one every reader of the element sees.
juce::ValueTree treeFromXml (juce::XmlElement& document);
