#include "StateStringCheck.h"

#include <cstdint>

namespace
{
// A prefix is believable when it is a whole number no larger than the text
// after it can encode.
bool claimsMoreThanItHolds (const void* data, size_t size)
{
    const auto* text = static_cast<const char*> (data);
    size_t digits = 0;
    const bool negative = size > 0 && text[0] == '-';
    uint64_t claimed = 0;
    for (size_t i = negative ? 1 : 0; i < size && text[i] >= '0' && text[i] <= '9'; ++i, ++digits)
        claimed = claimed > UINT64_MAX / 10 ? UINT64_MAX : claimed * 10 + (uint64_t) (text[i] - '0');

    const auto dot = (negative ? 1 : 0) + digits;
    if (digits == 0 || dot >= size || text[dot] != '.')
        return false; // not a size prefix: the wrapper reads it as no state
    const auto encoded = (uint64_t) (size - dot - 1);
    return negative || claimed > encoded * 6 / 8 + 3;
}
} // namespace

const void* StateStringCheck::retrieveChecked (LV2_State_Handle check, uint32_t key, size_t* size, uint32_t* type, uint32_t* flags)
{
    const auto& host = *static_cast<const StateStringCheck*> (check);
    const auto* data = host.retrieve (host.handle, key, size, type, flags);
    return data != nullptr && claimsMoreThanItHolds (data, *size) ? nullptr : data;
}
