// The editor's settings file: any bytes as settings.xml, read for the zoom
// every editor opens at.
//
// Promise checked: the reader survives and answers a zoom the editor can
// take, 100 % for a file it cannot read.
#include "FuzzSupport.h"
#include "gui/Zoom.h"
#include "gui/ZoomSettings.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    FuzzSupport::useOwnConfigHome();
    static const auto file = ZoomSettings::defaultFile();
    static const bool folderMade = file.getParentDirectory().createDirectory();
    if (! folderMade || ! file.replaceWithData (data, size))
        FuzzSupport::fail ("could not write the settings file");

    const auto zoom = ZoomSettings::load (file);
    if (! std::isfinite (zoom) || zoom < Zoom::minimum || zoom > Zoom::maximum)
        FuzzSupport::fail ("the settings file gave the zoom " + juce::String (zoom));
    return 0;
}
