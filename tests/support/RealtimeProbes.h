#pragma once

#include <atomic>

// Counts heap allocations and mutex locks made by the thread that holds a
// probe while it is active: the thread that runs the audio. Other threads
// (JUCE's timer thread wakes with a lock) are not counted. The counting
// operator new/delete and pthread_mutex_lock live in
// tests/unit/AllocationCounter.cpp and tests/unit/LockCounter.cpp and cost
// nothing while no probe runs.
namespace RealtimeProbes
{
extern thread_local bool counting;
extern std::atomic<long> allocations;
extern std::atomic<long> locks;

// Counts from construction to destruction.
class Scope
{
public:
    Scope() noexcept
    {
        allocations = 0;
        locks = 0;
        counting = true;
    }
    ~Scope() { counting = false; }

    long allocationCount() const noexcept { return allocations.load(); }
    long lockCount() const noexcept { return locks.load(); }

    Scope (const Scope&) = delete;
    Scope& operator= (const Scope&) = delete;
};
} // namespace RealtimeProbes
