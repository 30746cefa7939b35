#pragma once

#include <juce_core/juce_core.h>

// State blobs built by hand: the binary XML envelope (magic "VC2!", length
// of the text, the text, a zero byte) around any text, so tests can break
// each part on purpose.
inline juce::MemoryBlock envelope (const juce::String& text, juce::uint32 lengthField)
{
    juce::MemoryOutputStream out;
    out.write ("VC2!", 4);
    out.writeInt ((int) lengthField); // little-endian
    out.write (text.toRawUTF8(), text.getNumBytesAsUTF8());
    out.writeByte (0);
    return out.getMemoryBlock();
}

inline juce::MemoryBlock envelope (const juce::String& text)
{
    return envelope (text, (juce::uint32) text.getNumBytesAsUTF8());
}

struct ParamEntry
{
    juce::String id, value;
};

// A state document with the given root tag and one PARAM child per entry.
inline juce::String stateXml (const juce::String& rootTag, const std::vector<ParamEntry>& entries, const juce::String& rootAttributes = {})
{
    auto text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <" + rootTag + (rootAttributes.isEmpty() ? "" : " " + rootAttributes) + ">";
    for (const auto& e : entries)
        text << "<PARAM id=\"" << e.id << "\" value=\"" << e.value << "\"/>";
    return text + "</" + rootTag + ">";
}
