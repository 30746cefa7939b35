#include "RealtimeProbes.h"

#include <dlfcn.h>
#include <pthread.h>

// Interposes pthread_mutex_lock and pthread_mutex_trylock for the whole test
// binary (JUCE's CriticalSection and std::mutex both end there); they count
// while RealtimeProbes::counting is set on the locking thread and otherwise
// only forward.
namespace RealtimeProbes
{
std::atomic<long> locks { 0 };
} // namespace RealtimeProbes

namespace
{
using MutexFunction = int (*) (pthread_mutex_t*);

MutexFunction next (const char* name)
{
    return reinterpret_cast<MutexFunction> (dlsym (RTLD_NEXT, name));
}

// Looked up on first use: locks are taken before static initialisation ends.
int forward (std::atomic<MutexFunction>& target, const char* name, pthread_mutex_t* mutex)
{
    if (RealtimeProbes::counting)
        RealtimeProbes::locks.fetch_add (1, std::memory_order_relaxed);
    auto function = target.load (std::memory_order_acquire);
    if (function == nullptr)
    {
        function = next (name);
        target.store (function, std::memory_order_release);
    }
    return function (mutex);
}

std::atomic<MutexFunction> realLock { nullptr };
std::atomic<MutexFunction> realTryLock { nullptr };
} // namespace

extern "C" int pthread_mutex_lock (pthread_mutex_t* mutex) { return forward (realLock, "pthread_mutex_lock", mutex); }
extern "C" int pthread_mutex_trylock (pthread_mutex_t* mutex) { return forward (realTryLock, "pthread_mutex_trylock", mutex); }
