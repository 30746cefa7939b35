#pragma once

#include "RenderRunner.h"
#include "TestAudio.h"

#include <gtest/gtest.h>

#include <memory>
#include <unistd.h>

// A scratch folder per test with the files a user would pass to the
// renderer, and the renderer run on them. Kept after a failure to look at.
class RenderFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        root = scratchRoot().getChildFile (juce::File::createLegalFileName (juce::String (test->test_suite_name()) + "." + test->name()));
        root.deleteRecursively();
        folder = root.getChildFile ("files");
        folder.createDirectory();
        runner = std::make_unique<RenderRunner> (root.getChildFile ("logs"), root.getChildFile ("config"));
    }

    void TearDown() override
    {
        if (! HasFailure())
            root.deleteRecursively();
    }

    // Inside the build's test output, so that two build trees never share a folder.
    static juce::File scratchRoot()
    {
        const auto output = juce::SystemStats::getEnvironmentVariable ("SORVANE_TEST_OUTPUT", {});
        if (juce::File::isAbsolutePath (output))
            return juce::File (output).getChildFile ("render");
        return juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("sorvane-render-tests-" + juce::String (getpid()));
    }

    juce::File file (const juce::String& name) const { return folder.getChildFile (name); }

    juce::File userPresetFolder() const { return root.getChildFile ("config/Kestrune/Sorvane/Presets"); }

    RenderRun render (const juce::StringArray& arguments) { return runner->run (arguments); }

    // Renders and reads the result back; a failed render fails the test.
    juce::AudioBuffer<float> renderAudio (const juce::StringArray& arguments, const juce::File& output)
    {
        const auto run = render (arguments);
        EXPECT_EQ (run.exitCode, 0) << run.standardError;
        return TestAudio::read (output);
    }

    juce::File root, folder;
    std::unique_ptr<RenderRunner> runner;
};
