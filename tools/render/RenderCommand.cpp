/*
 * Carries one render from the options to the finished output file. The files are opened and the
 * output checked before the plug-in is loaded, so a bad path fails early. The plug-in then gets
 * its session, preset and settings, and the render loop pulls the audio through it into a pending
 * file that is committed last.
 */
#include "RenderCommand.h"

#include "AudioFiles.h"
#include "DefaultBundle.h"
#include "Interruption.h"
#include "PluginLoader.h"
#include "PluginSession.h"
#include "Presets.h"
#include "RenderError.h"
#include "RenderLoop.h"
#include "Summary.h"

#include <iostream>
#include <unistd.h>

namespace
{
std::unique_ptr<juce::AudioFormatReader> openSidechain (AudioFileReaders& readers, const Options& options, double sampleRate)
{
    // A null reader later becomes a sidechain channel count of 0, which leaves that bus disabled.
    if (options.sidechain == juce::File())
        return nullptr;

    auto reader = readers.open (options.sidechain, "sidechain");
    // Both files are read at the same frame position, so different rates would drift apart.
    if (reader->sampleRate != sampleRate)
        throw RenderError ("sidechain runs at " + juce::String (reader->sampleRate, 0) + " Hz but the input at " + juce::String (sampleRate, 0) + " Hz; resample one of them");
    return reader;
}
} // namespace

void runRender (const Options& options)
{
    AudioFileReaders readers;
    const auto input = readers.open (options.input, "input");
    const auto encoding = outputEncodingFor (options.output, options.floatOutput);
    checkOutputReplacesNoInput (options.output, options.input, options.sidechain);
    checkOutputFolder (options.output);
    const auto sidechain = openSidechain (readers, options, input->sampleRate);

    // Declared before the session, so it is destroyed after it; the session's destructor still
    // calls the instance.
    auto plugin = loadPlugin (bundleToLoad (options.pluginBundle), input->sampleRate, options.blockSize);

    const auto channels = (int) input->numChannels;
    PluginSession session (*plugin.instance, input->sampleRate, options.blockSize, options.bpm, channels, sidechain != nullptr ? (int) sidechain->numChannels : 0);
    applyPresetAndSettings (*plugin.instance, options);
    const HostedParameters parameters (*plugin.instance);
    const auto changes = timedChanges (parameters, options.timedSettings, input->sampleRate);
    // Has to come after the preset and settings and before the first rendered block.
    session.startFromSettings();

    catchInterruptions();
    PendingOutputFile output (options.output, encoding, input->sampleRate, channels);
    ProgressBar progress (! options.quiet && isatty (STDERR_FILENO), input->sampleRate);
    const auto result = renderThrough (session, *input, sidechain.get(), output, options.tail, changes, progress);
    // Reached only when the loop returns normally; an error or interruption throws past it.
    output.commit();

    // Shown even with --quiet, and the output is kept.
    if (result.tailLimitReached)
        std::cerr << "sorvane-render: the tail was still above -90 dBFS after " << juce::String (options.tail.limitSeconds, 1)
                  << " s (--tail-limit); the output ends there" << std::endl;
    if (! options.quiet)
        std::cout << summaryLine (result, options.output) << std::endl;
}
