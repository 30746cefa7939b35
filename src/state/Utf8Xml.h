#pragma once

#include <juce_core/juce_core.h>

#include <memory>

// XML from outside (a host's state, a preset file, the settings file), read
// with two checks more than JUCE's own readers, for two faults of its XML
// parser: text that is not valid UTF-8 is refused (the parser steps past the
// end of text that ends in a cut-short multi-byte sequence), and so is a
// processing instruction after the XML declaration (the parser can loop for
// ever on one). Null when refused or not XML.
std::unique_ptr<juce::XmlElement> parseUtf8Xml (const char* text, int numBytes);

// The whole file, read the same way.
std::unique_ptr<juce::XmlElement> parseUtf8XmlFile (const juce::File& file);
