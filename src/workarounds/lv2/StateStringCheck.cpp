#include "StateStringCheck.h"

#include <algorithm>
#include <cstdint>

namespace
{
// JUCE's decoder reads the text up to its first NUL, takes the number that
// leads the part before the first dot (after any spaces and a minus sign,
// up to the first other character) as the size to allocate, and decodes
// what follows the dot. A prefix is believable when it is nothing but
// digits and no larger than the text after the dot can encode; a text
// without a dot the decoder reads as no state.
bool claimsMoreThanItHolds (const void* data, size_t size)
{
    const auto* text = static_cast<const char*> (data);
    const auto length = std::find (text, text + size, '\0') - text;
    const auto* dot = std::find (text, text + length, '.');
    if (dot == text + length)
        return false;

    uint64_t claimed = 0;
    for (const auto* digit = text; digit != dot; ++digit)
    {
        if (*digit < '0' || *digit > '9')
            return true;
        claimed = claimed > UINT64_MAX / 10 ? UINT64_MAX : claimed * 10 + (uint64_t) (*digit - '0');
    }
    const auto encoded = (uint64_t) (text + length - dot - 1);
    return dot == text || claimed > encoded * 6 / 8 + 3;
}
} // namespace

const void* StateStringCheck::retrieveChecked (LV2_State_Handle check, uint32_t key, size_t* size, uint32_t* type, uint32_t* flags)
{
    const auto& host = *static_cast<const StateStringCheck*> (check);
    const auto* data = host.retrieve (host.handle, key, size, type, flags);
    return data != nullptr && claimsMoreThanItHolds (data, *size) ? nullptr : data;
}
