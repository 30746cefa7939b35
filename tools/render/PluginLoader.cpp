/*
 * Turns a bundle path into a started plug-in, stopping with a RenderError at the first step that
 * fails: finding the bundle, scanning it, starting an instance.
 */
#include "PluginLoader.h"

#include "RenderError.h"
#include "SorvaneBundle.h"

LoadedPlugin loadPlugin (const juce::File& bundle, double sampleRate, int blockSize)
{
    if (! bundle.exists())
        throw RenderError ("plug-in bundle " + bundle.getFullPathName() + " does not exist (build it, or pass --plugin PATH)");

    const auto scan = HostSupport::findSorvane (bundle);
    if (scan.description == nullptr)
        throw RenderError (scan.error);

    juce::String error;
    auto instance = HostSupport::startInstance (*scan.description, sampleRate, blockSize, error);
    if (instance == nullptr)
        throw RenderError ("the plug-in in " + bundle.getFullPathName() + " does not start: " + error);

    // The caller takes over the instance; the description is copied, since scan ends with this
    // call.
    return { *scan.description, std::move (instance) };
}
