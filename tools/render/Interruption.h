#pragma once

// Ctrl-C and SIGTERM ask the render to stop at the next block, so that the
// temporary output is removed instead of left behind.
void catchInterruptions();
bool interruptionRequested();
