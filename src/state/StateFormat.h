#pragma once

#include <juce_data_structures/juce_data_structures.h>

// The one format of the plug-in's saved settings, the parameter tree's state
// as XML, and its writers and readers: the blob a host keeps in its project
// (with the current preset's name and origin) and a user preset file
// (without them).
//
// Version 1 is the format as it was first written; its documents carry no
// number. A later version writes its number on the root as formatVersion.
// A reader takes its own version and every earlier one and refuses a newer
// one, so settings it cannot know are never half read.
namespace StateFormat
{
inline constexpr int currentVersion = 1;

enum class Outcome
{
    read,
    missing, // no such file
    notXml, // or the blob's envelope or text is damaged
    otherRoot, // XML, but not this plug-in's state
    unreadableVersion, // a formatVersion that is not a whole number from 1
    newerVersion,
};

struct Reading
{
    Outcome outcome = Outcome::notXml;
    juce::ValueTree tree; // valid when read, without its formatVersion
    juce::String rootTag; // the document's, when it is XML
    int version = 0; // the document's, once its root is known
};

void writeBlob (const juce::ValueTree& state, juce::MemoryBlock& destination);

// The blob's root tag is matched without regard to case; the tree comes back
// with the type given, so later saves and preset files carry it exactly.
Reading readBlob (const void* data, int sizeInBytes, const juce::Identifier& stateType);

// The parameter tree's own state, which holds no preset name. Replaces the
// file whole or leaves it untouched; false when nothing was written.
bool writePresetFile (const juce::ValueTree& state, const juce::File& file);

// Takes a root of exactly stateType.
Reading readPresetFile (const juce::File& file, const juce::Identifier& stateType);
} // namespace StateFormat
