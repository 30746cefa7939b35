#pragma once

#include <juce_core/juce_core.h>

#include <cstdlib>

// A configuration folder of its own, set before any processor exists, so
// the preset folder is fresh and never the user's real one.
class ScopedConfigHome
{
public:
    ScopedConfigHome()
        : previous (juce::SystemStats::getEnvironmentVariable ("XDG_CONFIG_HOME", {}))
    {
        folder.getFile().createDirectory();
        setenv ("XDG_CONFIG_HOME", folder.getFile().getFullPathName().toRawUTF8(), 1);
    }

    ~ScopedConfigHome()
    {
        setenv ("XDG_CONFIG_HOME", previous.toRawUTF8(), 1);
        folder.getFile().deleteRecursively();
    }

    juce::File get() const { return folder.getFile(); }

private:
    juce::String previous;
    juce::TemporaryFile folder;
};
