// The state blob a host hands back (VST3 setState, a saved project): any
// bytes at all go to setStateInformation.
//
// Promises checked: the plug-in survives; bytes that are not the state's
// envelope change nothing; whatever is taken leaves every value legal, and
// saving it and restoring the save gives the same state again.
#include "FuzzSupport.h"
#include "plugin/PluginProcessor.h"

#include <cstring>

namespace
{
struct Fixture
{
    Fixture()
    {
        processor.getStateInformation (initialBlob);
        initialState = FuzzSupport::stateText (processor);
    }

    SorvaneProcessor processor;
    juce::MemoryBlock initialBlob;
    juce::String initialState;
};

Fixture& fixture()
{
    FuzzSupport::start();
    static Fixture shared;
    return shared;
}

bool hasEnvelope (const uint8_t* data, size_t size) { return size > 8 && std::memcmp (data, "VC2!", 4) == 0; }
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& f = fixture();
    auto& processor = f.processor;
    processor.setStateInformation (f.initialBlob.getData(), (int) f.initialBlob.getSize());

    processor.setStateInformation (data, (int) size);
    const auto taken = FuzzSupport::stateText (processor);
    if (! hasEnvelope (data, size))
        FuzzSupport::checkSame (f.initialState, taken, "bytes without the envelope changed the state");
    FuzzSupport::checkValuesLegal (processor, "a restore");

    juce::MemoryBlock saved;
    processor.getStateInformation (saved);
    processor.setStateInformation (saved.getData(), (int) saved.getSize());
    FuzzSupport::checkSame (taken, FuzzSupport::stateText (processor), "restoring the saved state gave another state");
    return 0;
}
