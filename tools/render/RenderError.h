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
        : std::runtime_error (message.toStdString()), kind (errorKind)
    {
    }

    int exitCode() const noexcept { return (int) kind; }

    const Kind kind;
};

inline RenderError usageError (const juce::String& message) { return RenderError (message, RenderError::Kind::usage); }
