#pragma once

#include <lv2/state/state.h>

// JUCE 7.0.5's wrapper decodes a restored state string ("size.base64") by
// allocating the size its prefix claims before looking at the text: a
// negative or oversized number before the first dot asks for up to 2^64
// bytes, and the throw that follows leaves the host's state callback. Restores through this
// check find no state in such a string and change nothing.
struct StateStringCheck
{
    LV2_State_Retrieve_Function retrieve;
    LV2_State_Handle handle;

    // A retrieve function for the wrapper, with a StateStringCheck as its handle.
    static const void* retrieveChecked (LV2_State_Handle check, uint32_t key, size_t* size, uint32_t* type, uint32_t* flags);
};
