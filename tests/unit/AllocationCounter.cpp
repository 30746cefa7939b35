/*
 * Supplies the test binary's operator new and delete on top of malloc and free, and raises the
 * count that a RealtimeProbes::Scope reads. The new forms end in one of two helpers, one for
 * ordinary and one for stricter alignment, and the delete forms go straight to free. A Scope sets
 * the flag on its own thread, so an allocation is judged by the thread that makes it, while the
 * total is shared.
 */
#include "RealtimeProbes.h"

#include <cstdlib>
#include <new>

// Replaces the global allocation functions for the whole test binary; they
// count while RealtimeProbes::counting is set on the allocating thread and
// otherwise only forward.
namespace RealtimeProbes
{
thread_local bool counting = false;
std::atomic<long> allocations { 0 };
} // namespace RealtimeProbes

namespace
{
void* allocate (std::size_t size)
{
    // The count goes up before malloc is tried, so a failed request counts too. Relaxed order is
    // enough because the number guards no other data.
    if (RealtimeProbes::counting)
        RealtimeProbes::allocations.fetch_add (1, std::memory_order_relaxed);
    // malloc may answer a size of 0 with null, which would look like exhausted memory here, so one
    // byte is asked for instead.
    if (void* p = std::malloc (size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void* allocateAligned (std::size_t size, std::align_val_t alignment)
{
    if (RealtimeProbes::counting)
        RealtimeProbes::allocations.fetch_add (1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t> (alignment);
    // The size is rounded up to a multiple of the alignment, as aligned_alloc requires: 100 bytes
    // at alignment 64 become (100 + 63) / 64 * 64 = 128.
    if (void* p = std::aligned_alloc (align, (size + align - 1) / align * align))
        return p;
    throw std::bad_alloc();
}
} // namespace

#ifndef __cpp_sized_deallocation
// Clang declares the sized forms in <new> only with -fsized-deallocation.
void operator delete (void* p, std::size_t) noexcept;
void operator delete[] (void* p, std::size_t) noexcept;
void operator delete (void* p, std::size_t, std::align_val_t) noexcept;
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept;
#endif

void* operator new (std::size_t size)
{
    return allocate (size);
}
void* operator new[] (std::size_t size) { return allocate (size); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    try
    {
        // The exception has to be caught here, since one leaving a noexcept function would end the
        // program; the caller gets null instead.
        return allocate (size);
    }
    catch (...)
    {
        return nullptr;
    }
}
void* operator new[] (std::size_t size, const std::nothrow_t& tag) noexcept { return operator new (size, tag); }
void* operator new (std::size_t size, std::align_val_t alignment) { return allocateAligned (size, alignment); }
void* operator new[] (std::size_t size, std::align_val_t alignment) { return allocateAligned (size, alignment); }

// Memory from malloc and from aligned_alloc is both released by free, so none of the delete forms
// needs its size or alignment.
void operator delete (void* p) noexcept { std::free (p); }
void operator delete[] (void* p) noexcept { std::free (p); }
void operator delete (void* p, std::size_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept { std::free (p); }
void operator delete (void* p, std::align_val_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::align_val_t) noexcept { std::free (p); }
void operator delete (void* p, std::size_t, std::align_val_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept { std::free (p); }
