#pragma once

#include "Options.h"

// sorvane-render IN OUT [options]. Throws a RenderError on bad input; OUT is
// then left as it was.
void runRender (const Options& options);
