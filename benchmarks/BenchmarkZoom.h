#pragma once

#include "gui/ZoomSettings.h"

// Editors opened from now on open at this zoom, as if the user had chosen it.
inline void openEditorsAtPercent (int64_t percent)
{
    ZoomSettings::save (ZoomSettings::defaultFile(), (float) percent / 100.0f);
}
