/*
 * Turns a settings tree into an XML document and back, for the host's blob and for preset files.
 * Both writers build the document with documentOf. Both readers parse the XML first, compare the
 * root tag next, and only then pass the document to readDocument, which checks the version before
 * it builds a tree. A failed read comes back as a Reading whose outcome names the step that
 * stopped it and whose tree stays invalid.
 */
#include "state/StateFormat.h"

#include "state/SafeFileWriter.h"
#include "state/StateNames.h"
#include "state/Utf8Xml.h"
#include "state/XmlToTree.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace StateFormat
{
namespace
{
    // Version 1 carries no number, so the documents it writes are the ones
    // every earlier build wrote and reads.
    std::unique_ptr<juce::XmlElement> documentOf (const juce::ValueTree& state)
    {
        // An invalid tree gives null here; writeBlob then leaves its destination as it was, and
        // writePresetFile returns false.
        auto document = state.createXml();
        if (document != nullptr && currentVersion > 1)
            document->setAttribute (StateNames::formatVersion, currentVersion);
        return document;
    }

    // The document's version: 1 without a number, 0 for one that is not a whole
    // number from 1.
    int versionOf (const juce::XmlElement& document)
    {
        if (! document.hasAttribute (StateNames::formatVersion))
            return 1;
        const auto text = document.getStringAttribute (StateNames::formatVersion).trim();
        // Nine digits at most keep the number within an int. "1.5", "-1" and an empty text fail
        // this test and give 0, as "0" itself does.
        const bool whole = text.isNotEmpty() && text.containsOnly ("0123456789") && text.length() <= 9;
        return whole ? text.getIntValue() : 0;
    }

    // The envelope written by copyXmlToBinary; its text is read as UTF-8 XML.
    std::unique_ptr<juce::XmlElement> blobXml (const void* data, int sizeInBytes)
    {
        constexpr juce::uint32 magic = 0x21324356; // "VC2!"
        constexpr int headerSize = 8;
        // The size is tested before the magic is read, and a blob of exactly eight bytes is a
        // header without text.
        if (data == nullptr || sizeInBytes <= headerSize || juce::ByteOrder::littleEndianInt (data) != magic)
            return nullptr;

        // A stored length with its top bit set turns negative in the cast and is refused along
        // with zero.
        const auto storedLength = (int) juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4));
        if (storedLength <= 0)
            return nullptr;

        const auto* text = static_cast<const char*> (data) + headerSize;
        // Takes the smaller length, so a header that claims too much cannot lead past the data:
        // 100 bytes with a stored length of 500 give 92 bytes of text.
        const auto length = juce::jmin (sizeInBytes - headerSize, storedLength);
        return parseUtf8Xml (text, length);
    }

    // What a reader makes of a document whose root it takes: its tree, as
    // stateType, when this build knows the version.
    Reading readDocument (juce::XmlElement& document, const juce::Identifier& stateType)
    {
        Reading reading;
        reading.rootTag = document.getTagName();
        reading.version = versionOf (document);
        // An unreadable version is 0 and has to be caught first, or it would pass the next test as
        // an old one.
        if (reading.version < 1)
            reading.outcome = Outcome::unreadableVersion;
        else if (reading.version > currentVersion)
            reading.outcome = Outcome::newerVersion;
        else
        {
            reading.outcome = Outcome::read;
            reading.tree = juce::ValueTree (stateType);
            // A tree's type is fixed when it is made, and readBlob lets through a root that
            // differs in case, so the content is copied into a tree of the wanted type.
            reading.tree.copyPropertiesAndChildrenFrom (treeFromXml (document), nullptr);
            // Left in, the number would travel with the state and be written again by documentOf,
            // even at version 1.
            reading.tree.removeProperty (StateNames::formatVersion, nullptr);
        }
        return reading;
    }

    Reading refused (Outcome outcome, const juce::XmlElement* document = nullptr)
    {
        Reading reading;
        reading.outcome = outcome;
        if (document != nullptr)
            reading.rootTag = document->getTagName();
        return reading;
    }
} // namespace

void writeBlob (const juce::ValueTree& state, juce::MemoryBlock& destination)
{
    if (const auto document = documentOf (state))
        juce::AudioProcessor::copyXmlToBinary (*document, destination);
}

Reading readBlob (const void* data, int sizeInBytes, const juce::Identifier& stateType)
{
    const auto document = blobXml (data, sizeInBytes);
    if (document == nullptr)
        return refused (Outcome::notXml);
    if (! document->getTagName().equalsIgnoreCase (stateType.toString()))
        return refused (Outcome::otherRoot, document.get());
    return readDocument (*document, stateType);
}

bool writePresetFile (const juce::ValueTree& state, const juce::File& file)
{
    const auto document = documentOf (state);
    return document != nullptr && writeXmlSafely (*document, file);
}

Reading readPresetFile (const juce::File& file, const juce::Identifier& stateType)
{
    // Asked separately because parseUtf8XmlFile gives null both for a file it cannot load and for
    // a damaged one.
    if (! file.existsAsFile())
        return refused (Outcome::missing);
    const auto document = parseUtf8XmlFile (file);
    if (document == nullptr)
        return refused (Outcome::notXml);
    if (document->getTagName() != stateType.toString())
        return refused (Outcome::otherRoot, document.get());
    return readDocument (*document, stateType);
}
} // namespace StateFormat
