// A preset file given to the renderer (--preset-file, or a user preset by
// name): any bytes as a .ksdly file, applied by the renderer's own reader
// to the hosted plug-in.
//
// Promises checked: the renderer survives; a file it refuses gets a
// one-line message; a file it takes leaves every value legal and bypass as
// it was.
#include "HostedParameters.h"
#include "Presets.h"
#include "RenderFuzzSupport.h"
#include "parameters/Parameters.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& f = RenderFuzzSupport::fixture();
    static const HostedParameters parameters (f.instance);
    static const auto file = FuzzSupport::configHome().getChildFile ("given.ksdly");
    if (! file.replaceWithData (data, size))
        FuzzSupport::fail ("could not write the preset file");

    f.reset();
    try
    {
        applyPresetFile (parameters, file);
        FuzzSupport::checkValuesLegal (f.instance.plugin(), "the preset file");
        if (f.instance.plugin().parameters.getParameter (Param::bypass.id)->getValue() != 1.0f)
            FuzzSupport::fail ("the preset file changed bypass");
    }
    catch (const RenderError& error)
    {
        RenderFuzzSupport::checkMessage (error);
    }
    return 0;
}
