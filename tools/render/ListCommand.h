#pragma once

#include "Options.h"

// sorvane-render --list: the parameters and presets as a host sees them.
void runList (const Options& options);
