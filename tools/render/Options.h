#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

// One --set ID=VALUE, kept as typed: the loaded plug-in decides what it means.
struct ParameterSetting
{
    juce::String id;
    juce::String value;
};

// One --set-at SECONDS ID=VALUE: the setting from that point of the render on.
struct TimedSetting
{
    double seconds;
    ParameterSetting setting;
};

// The longest tail a render asks for, fixed or automatic.
inline constexpr double longestTailSeconds = 3600.0;

struct TailLength
{
    bool automatic = false;
    double seconds = 0.0; // used when not automatic
    // An automatic tail ends here if it never falls silent: no setting that
    // fades out comes near it.
    double limitSeconds = longestTailSeconds;
};

struct Options
{
    enum class Command
    {
        render,
        list,
        makeTestSignal,
        help,
        version
    };

    Command command = Command::render;

    juce::File input;
    juce::File output;

    juce::String presetName;
    juce::File presetFile;
    std::vector<ParameterSetting> settings;
    std::vector<TimedSetting> timedSettings;

    double bpm = 120.0;
    juce::File sidechain;
    TailLength tail;
    int blockSize = 512;
    juce::File pluginBundle; // empty: the default bundle
    bool floatOutput = false;
    bool quiet = false;

    juce::String testSignal; // "pluck" or "kick" for --make-test-signal
};

// The program's arguments (without its name) as the UTF-8 text a shell
// passes; throws a usage RenderError for one that is not valid UTF-8.
juce::StringArray argumentsFromCommandLine (int argc, const char* const* argv);

// Throws a usage RenderError for anything it cannot make sense of.
Options parseOptions (const juce::StringArray& arguments);

juce::String usageText();
