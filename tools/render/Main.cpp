/*
 * Parses the command line, runs the one command it selects and turns a RenderError into a message
 * and an exit code. Parsing happens inside the try block too, so usage errors take the same route
 * as failed renders.
 */
#include "ListCommand.h"
#include "Options.h"
#include "RenderCommand.h"
#include "RenderError.h"
#include "TestSignals.h"

#include <juce_events/juce_events.h>

#include <iostream>

namespace
{
void run (const Options& options)
{
    switch (options.command)
    {
        case Options::Command::help:
            std::cout << usageText();
            return;
        case Options::Command::version:
            std::cout << "sorvane-render " SORVANE_VERSION "\n";
            return;
        case Options::Command::list:
            return runList (options);
        case Options::Command::makeTestSignal:
            return runMakeTestSignal (options);
        case Options::Command::render:
            return runRender (options);
    }
}
} // namespace

int main (int argc, char* argv[])
{
    // The VST3 host calls the plug-in on the message thread: this one.
    juce::ScopedJuceInitialiser_GUI juceRuntime;

    try
    {
        run (parseOptions (argumentsFromCommandLine (argc, argv)));
        return 0;
    }
    catch (const RenderError& error)
    {
        // Errors go to standard error, which keeps them out of output that is piped or redirected.
        std::cerr << "sorvane-render: " << error.what() << std::endl;
        return error.exitCode();
    }
}
