/*
 * Records SIGINT or SIGTERM in a flag for callers to poll; nothing here resets it.
 */
#include "Interruption.h"

#include <csignal>

namespace
{
volatile std::sig_atomic_t requested = 0;

void onInterruption (int) { requested = 1; }
} // namespace

void catchInterruptions()
{
    std::signal (SIGINT, onInterruption);
    std::signal (SIGTERM, onInterruption);
}

bool interruptionRequested() { return requested != 0; }
