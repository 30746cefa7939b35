#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// Writes a file so that it is either replaced whole or left exactly as it was.
// The content goes to a hidden sibling file first, which is moved over the
// target only once every byte is on disk. writeContent returns false to
// abandon the write.
bool writeFileSafely (const juce::File& target, const std::function<bool (juce::OutputStream&)>& writeContent);

// An XML document written so; false when nothing was written.
bool writeXmlSafely (const juce::XmlElement& document, const juce::File& target);
