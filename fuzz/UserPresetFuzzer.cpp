// A user preset file the editor's preset list offers: any bytes as
// "<folder>/Fuzzed.ksdly", loaded by name through PresetManager.
//
// Promises checked: the plug-in survives; a file it refuses reports false
// and changes nothing; a file it takes leaves every value legal, keeps
// bypass as it was and makes the preset current.
#include "FuzzSupport.h"
#include "parameters/Parameters.h"
#include "plugin/PluginProcessor.h"
#include "state/UserPresetFiles.h"

namespace
{
const juce::String presetName { "Fuzzed" };

struct Fixture
{
    Fixture()
    {
        // Bypass on, so a preset that turned it off would show.
        if (auto* bypass = processor.parameters.getParameter (Param::bypass.id))
            bypass->setValueNotifyingHost (1.0f);
        processor.getStateInformation (initialBlob);
        file = UserPresetFiles::fileFor (processor.presetManager.getPresetFolder(), presetName);
    }

    SorvaneProcessor processor;
    juce::MemoryBlock initialBlob;
    juce::File file;
};

Fixture& fixture()
{
    FuzzSupport::start();
    static Fixture shared;
    return shared;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& f = fixture();
    auto& processor = f.processor;
    processor.setStateInformation (f.initialBlob.getData(), (int) f.initialBlob.getSize());
    const auto before = FuzzSupport::stateText (processor);

    if (! f.file.replaceWithData (data, size))
        FuzzSupport::fail ("could not write the preset file");

    // No bytes: no file (JUCE deletes it), which loads as nothing too.
    if (size > 0 && ! processor.presetManager.getUserPresetNames().contains (presetName))
        FuzzSupport::fail ("the preset list does not offer the file");

    if (! processor.presetManager.loadUserPreset (presetName))
    {
        FuzzSupport::checkSame (before, FuzzSupport::stateText (processor), "a refused preset file changed the state");
        return 0;
    }

    FuzzSupport::checkValuesLegal (processor, "loading the preset");
    if (processor.parameters.getParameter (Param::bypass.id)->getValue() != 1.0f)
        FuzzSupport::fail ("loading a preset changed bypass");
    if (processor.presetManager.getCurrentName() != presetName || ! processor.presetManager.isCurrentUserPreset())
        FuzzSupport::fail ("the loaded preset is not current");
    return 0;
}
