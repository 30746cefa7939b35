// The renderer's command line: any bytes, split at NUL as the arguments
// after the program's name, read as the program reads argv, then the preset
// named and every --set value applied to the hosted plug-in.
//
// Promises checked: the renderer survives; what it refuses it refuses with
// a one-line message; what it takes is within the documented ranges and
// leaves every value legal.
#include "Options.h"
#include "Presets.h"
#include "RenderFuzzSupport.h"

#include <string>
#include <vector>

namespace
{
void checkTaken (const Options& options)
{
    if (! (options.bpm > 0.0 && options.bpm <= 999.0))
        FuzzSupport::fail ("took the tempo " + juce::String (options.bpm));
    if (options.blockSize < 1 || options.blockSize > 16384)
        FuzzSupport::fail ("took the block size " + juce::String (options.blockSize));
    if (! (options.tail.seconds >= 0.0 && options.tail.seconds <= longestTailSeconds)
        || ! (options.tail.limitSeconds > 0.0 && options.tail.limitSeconds <= longestTailSeconds))
        FuzzSupport::fail ("took a tail outside its range");
    for (const auto& setting : options.settings)
        if (setting.id.isEmpty())
            FuzzSupport::fail ("took a --set without an ID");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& f = RenderFuzzSupport::fixture();

    std::vector<std::string> arguments { "sorvane-render" };
    arguments.emplace_back();
    for (size_t i = 0; i < size; ++i)
        if (data[i] == 0)
            arguments.emplace_back();
        else
            arguments.back() += (char) data[i];
    std::vector<const char*> argv;
    for (const auto& argument : arguments)
        argv.push_back (argument.c_str());

    try
    {
        auto options = parseOptions (argumentsFromCommandLine ((int) argv.size(), argv.data()));
        checkTaken (options);
        // Preset files have a target of their own; a path here could name any
        // file on the machine.
        options.presetFile = juce::File();
        f.reset();
        applyPresetAndSettings (f.instance, options);
        FuzzSupport::checkValuesLegal (f.instance.plugin(), "the command line");
    }
    catch (const RenderError& error)
    {
        RenderFuzzSupport::checkMessage (error);
    }
    return 0;
}
