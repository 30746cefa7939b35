#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

// JUCE's message manager, fonts and image code need the GUI initialiser for
// the whole run; the main thread becomes the message thread.
int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
