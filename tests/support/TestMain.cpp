#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <cstdlib>

// Every processor creates its user preset folder; keep the whole run inside
// a scratch configuration folder so tests never touch the user's presets.
static juce::TemporaryFile scratchConfigHome;

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);

    scratchConfigHome.getFile().createDirectory();
    setenv ("XDG_CONFIG_HOME", scratchConfigHome.getFile().getFullPathName().toRawUTF8(), 1);

    // JUCE's message manager, fonts and image code need the GUI initialiser
    // for the whole run; the main thread becomes the message thread.
    juce::ScopedJuceInitialiser_GUI juce;
    const auto result = RUN_ALL_TESTS();

    scratchConfigHome.getFile().deleteRecursively();
    return result;
}
