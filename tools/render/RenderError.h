#pragma once

#include <juce_core/juce_core.h>

#include <stdexcept>

// A failure the user can fix: its message is printed as one line and the
// program exits with the code of its kind.
class RenderError : public std::runtime_error
{
public:
    enum class Kind
    {
        badInput = 1, // files, presets, parameter values, the plug-in bundle
        usage = 2, // the command line itself
        interrupted = 130
    };

    explicit RenderError (const juce::String& message, Kind errorKind = Kind::badInput)
        : std::runtime_error (oneLine (message).toStdString()), kind (errorKind)
    {
    }

    int exitCode() const noexcept { return (int) kind; }

    const Kind kind;

private:
    // A message quotes what the user gave, which may hold line breaks or
    // other control characters; they are shown as escapes, so the message
    // stays one readable line.
    static juce::String oneLine (const juce::String& message)
    {
        juce::String line;
        for (const auto c : message)
            if (c == '\n')
                line << "\\n";
            else if (c == '\r')
                line << "\\r";
            else if (c == '\t')
                line << "\\t";
            else if (c < 0x20 || c == 0x7f)
                line << "\\x" << juce::String::toHexString ((int) c).paddedLeft ('0', 2);
            else
                line << juce::String::charToString (c);
        return line;
    }
};

inline RenderError usageError (const juce::String& message) { return RenderError (message, RenderError::Kind::usage); }
