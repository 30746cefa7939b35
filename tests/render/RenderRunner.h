#pragma once

#include <juce_core/juce_core.h>

#include <string>
#include <sys/types.h>
#include <vector>

struct RenderRun
{
    int exitCode = -1;
    juce::String standardOutput;
    juce::String standardError;
    long peakMemoryKb = 0; // the child's peak resident set
};

// Runs the built sorvane-render as a child process, as a user's shell would:
// its output goes to files in logFolder and its user presets live in
// configHome, so no test sees another's files.
class RenderRunner
{
public:
    RenderRunner (juce::File logFolder, juce::File configHome);

    // Sets a variable of the child's environment, e.g. LC_ALL, for later runs.
    void setEnvironmentVariable (const juce::String& name, const juce::String& value);

    RenderRun run (const juce::StringArray& arguments);

    // As run, with the arguments passed byte for byte (juce::String holds
    // only valid text).
    RenderRun runBytes (const std::vector<std::string>& arguments);

    // As run, but with a terminal for stderr, as in an interactive shell.
    RenderRun runOnTerminal (const juce::StringArray& arguments);

    // For tests that signal the child while it renders.
    pid_t start (const juce::StringArray& arguments);
    RenderRun finish (pid_t child);

    static juce::File executable();

private:
    pid_t spawn (const std::vector<std::string>& arguments, int terminal);

    const juce::File logs;
    const juce::File config;
    juce::StringPairArray environmentChanges { false }; // variable names are case-sensitive
};
