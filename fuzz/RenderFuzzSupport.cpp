/*
 * Keeps one hosted plug-in for the whole run and puts it back to a recorded state on request, so
 * that inputs do not build on each other.
 */
#include "RenderFuzzSupport.h"

#include "parameters/Parameters.h"

namespace RenderFuzzSupport
{
Fixture::Fixture()
{
    // A user preset for the names to find, and bypass on, which presets keep.
    instance.plugin().presetManager.saveUserPreset ("Mój Dub");
    if (auto* bypass = instance.plugin().parameters.getParameter (Param::bypass.id))
        bypass->setValueNotifyingHost (1.0f);
    // Recorded last, so that every reset brings bypass back on; the preset file target relies on
    // finding it at 1.
    instance.getStateInformation (initialBlob);
}

void Fixture::reset() { instance.setStateInformation (initialBlob.getData(), (int) initialBlob.getSize()); }

Fixture& fixture()
{
    // Has to precede the static, whose constructor already saves a preset.
    FuzzSupport::start();
    static Fixture shared;
    return shared;
}

void checkMessage (const RenderError& error)
{
    const juce::String message (error.what());
    if (message.trim().isEmpty() || message.containsAnyOf ("\r\n"))
        FuzzSupport::fail ("an unclear message: \"" + message + "\"");
    if (error.kind != RenderError::Kind::badInput && error.kind != RenderError::Kind::usage)
        FuzzSupport::fail ("a bad input reported as an interruption");
}
} // namespace RenderFuzzSupport
