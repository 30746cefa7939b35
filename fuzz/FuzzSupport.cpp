/*
 * Gives a fuzz process a throwaway configuration folder and a running JUCE, and holds the checks
 * that compare states and parameter values. The first call for the folder makes it and sets
 * XDG_CONFIG_HOME; later calls return at once, so a target may ask on every input. The checks
 * either return quietly or abort through fail.
 */
#include "FuzzSupport.h"

#include <cmath>
#include <memory>

namespace FuzzSupport
{
namespace
{
    struct OwnFolder
    {
        OwnFolder()
        {
            folder = juce::File::createTempFile ("sorvane-fuzz-config");
            folder.createDirectory();
            setenv ("XDG_CONFIG_HOME", folder.getFullPathName().toRawUTF8(), 1);
        }

        ~OwnFolder() { folder.deleteRecursively(); }

        juce::File folder;
    };

    std::unique_ptr<OwnFolder> ownFolder;
} // namespace

void useOwnConfigHome()
{
    if (ownFolder != nullptr)
        return;
    ownFolder = std::make_unique<OwnFolder>();
    std::atexit ([]
                 { ownFolder.reset(); });
}

void start()
{
    useOwnConfigHome();
    // Up until the process ends: at exit JUCE's own statics go before a
    // shutdown could run.
    static const auto* started = new juce::ScopedJuceInitialiser_GUI();
    juce::ignoreUnused (started);
}

// Needs useOwnConfigHome or start to have run: until then ownFolder is null.
juce::File configHome() { return ownFolder->folder; }

juce::String stateText (juce::AudioProcessor& processor)
{
    juce::MemoryBlock blob;
    processor.getStateInformation (blob);
    const auto xml = juce::AudioProcessor::getXmlFromBinary (blob.getData(), (int) blob.getSize());
    return xml != nullptr ? xml->toString() : juce::String();
}

void checkSame (const juce::String& expected, const juce::String& actual, const juce::String& what)
{
    if (expected == actual)
        return;
    int first = 0;
    // Stops at the shorter string's terminator at the latest, since equal strings have already
    // returned.
    while (expected[first] == actual[first])
        ++first;
    const auto from = juce::jmax (0, first - 60);
    fail (what + "\n  expected: ..." + expected.substring (from, first + 60) + "\n  actual:   ..." + actual.substring (from, first + 60));
}

void checkValuesLegal (juce::AudioProcessor& processor, const juce::String& after)
{
    for (auto* parameter : processor.getParameters())
    {
        const auto value = parameter->getValue();
        // isfinite is there for NaN, for which both range comparisons are false.
        if (! std::isfinite (value) || value < 0.0f || value > 1.0f)
            fail (parameter->getName (64) + " holds " + juce::String (value) + " after " + after);
        if (parameter->isDiscrete())
        {
            // With 3 steps last is 2: 0.5 gives 1 and passes, while 0.3 gives 0.6, which is 0.4
            // off a whole number and fails.
            const auto last = (float) (parameter->getNumSteps() - 1);
            if (std::abs (value * last - std::round (value * last)) > 1.0e-4f)
                fail (parameter->getName (64) + " is between its steps (" + juce::String (value) + ") after " + after);
        }
    }
}
} // namespace FuzzSupport
