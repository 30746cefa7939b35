#include "state/Utf8Xml.h"

#include <limits>

namespace
{
// JUCE 7.0.5's parser loops for ever on a processing instruction followed by
// text inside an element ("<a><?x?>b</a>"). The documents the plug-in
// reads hold none but the XML declaration they start with.
bool hasProcessingInstructionInside (const juce::String& text)
{
    const auto first = text.indexOf ("<?");
    if (first < 0)
        return false;
    if (text.substring (0, first).removeCharacters (juce::String::charToString (0xfeff)).trim().isNotEmpty())
        return true;
    const auto declarationEnd = text.indexOf (first + 2, "?>");
    return declarationEnd < 0 || text.indexOf (declarationEnd + 2, "<?") >= 0;
}
} // namespace

std::unique_ptr<juce::XmlElement> parseUtf8Xml (const char* text, int numBytes)
{
    if (text == nullptr || numBytes <= 0 || ! juce::CharPointer_UTF8::isValidString (text, numBytes))
        return nullptr;
    const auto document = juce::String::fromUTF8 (text, numBytes);
    if (hasProcessingInstructionInside (document))
        return nullptr;
    return juce::parseXML (document);
}

std::unique_ptr<juce::XmlElement> parseUtf8XmlFile (const juce::File& file)
{
    juce::MemoryBlock bytes;
    if (! file.loadFileAsData (bytes) || bytes.getSize() > (size_t) std::numeric_limits<int>::max())
        return nullptr;
    return parseUtf8Xml (static_cast<const char*> (bytes.getData()), (int) bytes.getSize());
}
