#include "ReadableOptions.h"

#include <lv2/core/lv2.h>
#include <lv2/state/state.h>

#include <cstdint>
#include <cstring>

// JUCE's own entry point, renamed in its wrapper's unit by the build, so
// that the module's exported lv2_descriptor is the one below.
extern "C" const LV2_Descriptor* juceLv2Descriptor (uint32_t index);

namespace
{
// JUCE 7.0.5's wrapper decodes a restored state string ("size.base64") by
// allocating the size its prefix claims before looking at the text: a
// negative or oversized prefix asks for up to 2^64 bytes, and the throw
// that follows leaves the host's state callback. A prefix is believable
// when it is a whole number no larger than the text after it can encode.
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

struct CheckedRetrieve
{
    LV2_State_Retrieve_Function retrieve;
    LV2_State_Handle handle;
};

const void* retrieveChecked (LV2_State_Handle handle, uint32_t key, size_t* size, uint32_t* type, uint32_t* flags)
{
    const auto& host = *static_cast<const CheckedRetrieve*> (handle);
    const auto* data = host.retrieve (host.handle, key, size, type, flags);
    return data != nullptr && claimsMoreThanItHolds (data, *size) ? nullptr : data;
}

// JUCE's descriptor and state interface, asked for once, by whichever
// thread of the host comes first.
const LV2_Descriptor& juceDescriptor()
{
    static const LV2_Descriptor* const descriptor = juceLv2Descriptor (0);
    return *descriptor;
}

const LV2_State_Interface& juceState()
{
    static const auto* const state = static_cast<const LV2_State_Interface*> (juceDescriptor().extension_data (LV2_STATE__interface));
    return *state;
}

LV2_State_Status restoreChecked (LV2_Handle instance, LV2_State_Retrieve_Function retrieve, LV2_State_Handle handle, uint32_t flags, const LV2_Feature* const* features)
{
    CheckedRetrieve checked { retrieve, handle };
    return juceState().restore (instance, retrieveChecked, &checked, flags, features);
}

LV2_Handle instantiate (const LV2_Descriptor*, double sampleRate, const char* bundlePath, const LV2_Feature* const* features)
{
    const ReadableOptions readable (features);
    return juceDescriptor().instantiate (&juceDescriptor(), sampleRate, bundlePath, readable.features());
}

const void* extensionData (const char* uri)
{
    if (std::strcmp (uri, LV2_STATE__interface) != 0)
        return juceDescriptor().extension_data (uri);

    static const LV2_State_Interface checked { juceState().save, restoreChecked };
    return &checked;
}
} // namespace

// JUCE's descriptor, handed the host's block length in the form it reads,
// with a state interface that keeps an unbelievable state string from JUCE's
// decoder: the restore then finds no state and changes nothing.
extern "C" LV2_SYMBOL_EXPORT const LV2_Descriptor* lv2_descriptor (uint32_t index)
{
    if (index != 0 || juceLv2Descriptor (index) == nullptr)
        return nullptr;

    static const LV2_Descriptor guarded = []
    {
        auto descriptor = juceDescriptor();
        descriptor.instantiate = instantiate;
        descriptor.extension_data = extensionData;
        return descriptor;
    }();
    return &guarded;
}
