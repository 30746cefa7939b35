/*
 * Turns the command line into an Options value, throwing a usage error at the first argument that
 * does not fit. ArgumentReader hands out the arguments in order, applyOption() stores each option
 * and takes its values from the same reader, and everything else is collected as a positional file
 * name. Those names are interpreted last, by checkPositionals(), because the command that decides
 * their meaning may come after them. Parameter IDs and values are only split here, not compared
 * with the plug-in.
 */
#include "Options.h"

#include "Numbers.h"
#include "RenderError.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace
{
constexpr int maxBlockSize = 16384;

// Command-line paths are relative to the working folder, as in any shell tool.
juce::File fileFromArgument (const juce::String& path)
{
    // A shell may leave the tilde alone in a form such as --sidechain=~/a.wav, so it is expanded
    // here: substring (1) keeps "/a.wav" to follow the home folder. getChildFile() returns an
    // absolute path without adding the working folder.
    return juce::File::getCurrentWorkingDirectory().getChildFile (path.startsWith ("~/") ? juce::File::getSpecialLocation (juce::File::userHomeDirectory).getFullPathName() + path.substring (1) : path);
}

double parseBpm (const juce::String& text)
{
    const auto bpm = parseNumber (text);
    if (! bpm || *bpm <= 0.0 || *bpm > 999.0)
        throw usageError ("--bpm wants a tempo above 0 and up to 999, not \"" + text + "\"");
    return *bpm;
}

int parseBlockSize (const juce::String& text)
{
    const auto size = parseNumber (text);
    // The range is checked on the double, before the cast to int. Comparing with floor refuses
    // fractions, so 512.5 is an error and not 512.
    if (! size || *size < 1.0 || *size > maxBlockSize || *size != std::floor (*size))
        throw usageError ("--block wants a whole number of samples from 1 to " + juce::String (maxBlockSize) + ", not \"" + text + "\"");
    return (int) *size;
}

void parseTail (TailLength& tail, const juce::String& text)
{
    // Assigned in both cases, so the last --tail wins: seconds given after an earlier auto switch
    // it off again.
    tail.automatic = text == "auto";
    if (tail.automatic)
        return;

    const auto seconds = parseNumber (text);
    if (! seconds || *seconds < 0.0 || *seconds > longestTailSeconds)
        throw usageError ("--tail wants auto or seconds from 0 to " + juce::String (longestTailSeconds, 0) + ", not \"" + text + "\"");
    tail.seconds = *seconds;
}

double parseTailLimit (const juce::String& text)
{
    const auto seconds = parseNumber (text);
    // Unlike --tail, the limit may not be 0.
    if (! seconds || *seconds <= 0.0 || *seconds > longestTailSeconds)
        throw usageError ("--tail-limit wants seconds above 0 and up to " + juce::String (longestTailSeconds, 0) + ", not \"" + text + "\"");
    return *seconds;
}

ParameterSetting parseSetting (const juce::String& text)
{
    // Splits at the first equals sign, so a value may contain further ones. Spaces around the ID
    // and the value are dropped, and an empty value gets through at this stage.
    const auto id = text.upToFirstOccurrenceOf ("=", false, false).trim();
    if (! text.containsChar ('=') || id.isEmpty())
        throw usageError ("--set wants ID=VALUE, not \"" + text + "\"");
    return { id, text.fromFirstOccurrenceOf ("=", false, false).trim() };
}

TimedSetting parseTimedSetting (const juce::String& secondsText, const juce::String& settingText)
{
    const auto seconds = parseNumber (secondsText);
    if (! seconds || *seconds < 0.0 || *seconds > longestTailSeconds * 24.0)
        throw usageError ("--set-at wants seconds from 0 into the render, then ID=VALUE, not \"" + secondsText + "\"");
    // Makes the same test as parseSetting(), but first, so that the message names --set-at and
    // shows both of its values instead of speaking of --set.
    if (! settingText.containsChar ('=') || settingText.upToFirstOccurrenceOf ("=", false, false).trim().isEmpty())
        throw usageError ("--set-at wants SECONDS ID=VALUE, not \"" + secondsText + " " + settingText + "\"");
    return { *seconds, parseSetting (settingText) };
}

juce::String parseTestSignal (const juce::String& text)
{
    if (text != "pluck" && text != "kick")
        throw usageError ("--make-test-signal makes pluck or kick, not \"" + text + "\"");
    return text;
}

// Walks through the arguments once. next() fetches an option or a file name, and valueFor() then
// fetches that option's value, either from the part after an equals sign or from the following
// argument. It keeps a reference to the array, which must outlive it.
class ArgumentReader
{
public:
    explicit ArgumentReader (const juce::StringArray& args) : arguments (args) {}

    bool atEnd() const { return index >= arguments.size(); }

    // Splits "--name=value" so that both spellings of an option work.
    juce::String next()
    {
        auto argument = arguments[index++];
        // Only arguments that start with two dashes are split, so a file called a=b.wav stays
        // whole. "--set=mix=40" is split at its first equals sign and leaves "mix=40" as the
        // value.
        if (argument.startsWith ("--") && argument.containsChar ('='))
        {
            pendingValue = argument.fromFirstOccurrenceOf ("=", false, false);
            return argument.upToFirstOccurrenceOf ("=", false, false);
        }
        return argument;
    }

    juce::String valueFor (const juce::String& option)
    {
        // The exchange empties pendingValue as it is read, so one inline value cannot serve twice.
        // In "--set-at=2 freeze=Off" the first call returns "2" and the second moves on to
        // "freeze=Off".
        if (pendingValue)
            return *std::exchange (pendingValue, std::nullopt);
        if (atEnd())
            throw usageError (option + " needs a value");
        // Taken as it stands, even with a leading dash, so a negative number reaches the option's
        // own parser instead of being read as another option.
        return arguments[index++];
    }

    // Called by options that are plain switches, so that "--quiet=no" is an error instead of
    // turning quiet on.
    void expectNoValue (const juce::String& option) const
    {
        if (pendingValue)
            throw usageError (option + " takes no value");
    }

private:
    const juce::StringArray& arguments;
    int index = 0;
    std::optional<juce::String> pendingValue;
};

// Repeating --set or --set-at adds another entry in the order given, while repeating an option
// that holds a single value replaces the earlier one. The options that choose a command also
// overwrite each other, so the last one counts.
void applyOption (Options& options, const juce::String& option, ArgumentReader& reader)
{
    auto flag = [&] (bool& target)
    {
        reader.expectNoValue (option);
        target = true;
    };

    if (option == "--preset")
        options.presetName = reader.valueFor (option);
    else if (option == "--preset-file")
        options.presetFile = fileFromArgument (reader.valueFor (option));
    else if (option == "--set")
        options.settings.push_back (parseSetting (reader.valueFor (option)));
    else if (option == "--set-at")
    {
        // Read in a statement of its own because C++ does not fix the order in which function
        // arguments are evaluated. With both calls inside parseTimedSetting (...), the seconds and
        // the setting could change places.
        const auto seconds = reader.valueFor (option);
        options.timedSettings.push_back (parseTimedSetting (seconds, reader.valueFor (option)));
    }
    else if (option == "--bpm")
        options.bpm = parseBpm (reader.valueFor (option));
    else if (option == "--sidechain")
        options.sidechain = fileFromArgument (reader.valueFor (option));
    else if (option == "--tail")
        parseTail (options.tail, reader.valueFor (option));
    else if (option == "--tail-limit")
        options.tail.limitSeconds = parseTailLimit (reader.valueFor (option));
    else if (option == "--block")
        options.blockSize = parseBlockSize (reader.valueFor (option));
    else if (option == "--plugin")
        options.pluginBundle = fileFromArgument (reader.valueFor (option));
    else if (option == "--float")
        flag (options.floatOutput);
    else if (option == "--quiet")
        flag (options.quiet);
    else if (option == "--list")
    {
        reader.expectNoValue (option);
        options.command = Options::Command::list;
    }
    else if (option == "--make-test-signal")
    {
        // Only the signal's name is the option's value. The output file after it arrives as a
        // positional argument and is stored by checkPositionals().
        options.testSignal = parseTestSignal (reader.valueFor (option));
        options.command = Options::Command::makeTestSignal;
    }
    else if (option == "--help" || option == "-h")
        options.command = Options::Command::help;
    else if (option == "--version")
        options.command = Options::Command::version;
    else
        throw usageError ("unknown option " + option + " (see --help)");
}

void checkPositionals (Options& options, const juce::StringArray& positionals)
{
    switch (options.command)
    {
        // Help and version ignore any file names, so they work on a command line that is otherwise
        // incomplete. An unknown option has already thrown by then.
        case Options::Command::help:
        case Options::Command::version:
            return;

        case Options::Command::list:
            if (! positionals.isEmpty())
                throw usageError ("--list takes no files");
            return;

        case Options::Command::makeTestSignal:
            if (positionals.size() != 1)
                throw usageError ("--make-test-signal wants one output file");
            options.output = fileFromArgument (positionals[0]);
            return;

        case Options::Command::render:
            if (positionals.size() != 2)
                throw usageError ("wants an input and an output file (see --help)");
            options.input = fileFromArgument (positionals[0]);
            options.output = fileFromArgument (positionals[1]);
            // Checked after all options are read, so the order of the two does not matter. A
            // default-constructed File means that --preset-file was not given.
            if (options.presetName.isNotEmpty() && options.presetFile != juce::File())
                throw usageError ("use --preset or --preset-file, not both");
            return;
    }
}
} // namespace

juce::StringArray argumentsFromCommandLine (int argc, const char* const* argv)
{
    juce::StringArray arguments;
    // Starts at 1 to pass over the program's name, so the number in the message counts the
    // arguments as the user typed them.
    for (int i = 1; i < argc; ++i)
    {
        // juce::String reads a plain char* as Latin-1, which garbles every
        // accented path and preset name.
        if (! juce::CharPointer_UTF8::isValidString (argv[i], (int) std::strlen (argv[i])))
            throw usageError ("argument " + juce::String (i) + " is not UTF-8 text");
        arguments.add (juce::String::fromUTF8 (argv[i]));
    }
    return arguments;
}

Options parseOptions (const juce::StringArray& arguments)
{
    Options options;
    juce::StringArray positionals;
    ArgumentReader reader (arguments);

    while (! reader.atEnd())
    {
        const auto argument = reader.next();
        // A lone "-" counts as a file name. A file whose name starts with a dash has to be written
        // with a folder, as in ./-take.wav, or it is taken for an option.
        if (argument.startsWith ("-") && argument.length() > 1)
            applyOption (options, argument, reader);
        else
            positionals.add (argument);
    }

    checkPositionals (options, positionals);
    return options;
}

// Plain text that applyOption() does not consult, so an option added, renamed or given other
// limits there has to be changed here by hand. The raw string is printed exactly as laid out, line
// breaks included.
juce::String usageText()
{
    return R"(Usage: sorvane-render IN OUT [options]
  or:  sorvane-render --list [--plugin PATH]
  or:  sorvane-render --make-test-signal pluck|kick OUT.wav [--bpm N]
  or:  sorvane-render --help | --version

Renders IN (WAV, AIFF, FLAC or Ogg; mono or stereo) through the Sorvane VST3
plug-in into OUT: 24-bit WAV, 32-bit float WAV with --float, or FLAC when OUT
ends in .flac. The plug-in runs at the input's sample rate and channel layout.

Options:
  --preset NAME        a factory preset (exact name) or a user preset
  --preset-file FILE   a .ksdly preset file
  --set ID=VALUE       set a parameter after the preset, in the units the host
                       shows (choices by name or index); repeatable
  --set-at SECONDS ID=VALUE
                       set a parameter from that point of the render on (the
                       tail included), to the sample, as automation would;
                       repeatable. FREEZE holds for as long as it is on:
                       with --tail auto, let it go with --set-at freeze=Off
  --bpm N              host tempo for synced delay times (default 120)
  --sidechain FILE     feed FILE to the sidechain bus (same sample rate as IN;
                       shorter files are padded with silence)
  --tail auto|SECONDS  keep rendering after IN ends (default 0); auto renders
                       until the output stays below -90 dBFS for 2.1 s
  --tail-limit SECONDS
                       the longest an auto tail runs (default 3600), reached
                       only by a setting that never falls silent; says so
  --block N            host block size in samples (default 512)
  --float              write 32-bit float WAV
  --plugin PATH        the Sorvane.vst3 bundle (default: the one installed
                       beside this program, else this build's, else
                       ~/.vst3/Sorvane.vst3)
  --list               print the parameters and presets, then exit
  --quiet              no progress bar and no summary
  --make-test-signal pluck|kick OUT
                       write a two-bar test signal at --bpm: plucked tones
                       (stereo) or a four-on-the-floor kick (mono)
  -h, --help           print this help, then exit
  --version            print the version, then exit
)";
}
