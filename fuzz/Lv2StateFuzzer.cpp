// The state an LV2 host restores (a saved project, a preset): any bytes as
// the value of the wrapper's state property, an atom:String. JUCE's LV2
// wrapper is compiled into this program and driven through its descriptor
// and state interface, as a host does; it decodes the string from Base64
// and hands the bytes to setStateInformation, the reader the state blob
// target fuzzes directly.
//
// Promises checked: the plug-in survives, and what it took saves and
// restores to the same saved string again.
#include "FuzzSupport.h"

#include <lv2/atom/atom.h>
#include <lv2/buf-size/buf-size.h>
#include <lv2/core/lv2.h>
#include <lv2/options/options.h>
#include <lv2/state/state.h>
#include <lv2/urid/urid.h>

#include <cstring>
#include <deque>
#include <string>

extern "C" const LV2_Descriptor* lv2_descriptor (uint32_t index);

namespace
{
// URID n is uris[n - 1].
struct UridMap
{
    LV2_URID map (const char* uri)
    {
        for (size_t i = 0; i < uris.size(); ++i)
            if (uris[i] == uri)
                return (LV2_URID) i + 1;
        uris.emplace_back (uri);
        return (LV2_URID) uris.size();
    }

    const std::string& unmap (LV2_URID urid) const { return uris[urid - 1]; }

    std::deque<std::string> uris;
};

struct Property
{
    const void* data = nullptr;
    size_t size = 0;
    LV2_URID stateKey = 0;
    LV2_URID stringType = 0;
    std::string stored;
};

const void* retrieve (LV2_State_Handle handle, uint32_t key, size_t* size, uint32_t* type, uint32_t* flags)
{
    const auto& property = *static_cast<const Property*> (handle);
    if (key != property.stateKey)
        return nullptr; // a program index: no host sends both
    *size = property.size;
    *type = property.stringType;
    *flags = LV2_STATE_IS_POD | LV2_STATE_IS_PORTABLE;
    return property.data;
}

LV2_State_Status store (LV2_State_Handle handle, uint32_t, const void* value, size_t size, uint32_t, uint32_t)
{
    static_cast<Property*> (handle)->stored.assign (static_cast<const char*> (value), size);
    return LV2_STATE_SUCCESS;
}

class Host
{
public:
    Host()
    {
        mapFeatureData = { &urids, [] (LV2_URID_Map_Handle h, const char* uri)
                           { return static_cast<UridMap*> (h)->map (uri); } };
        property.stateKey = urids.map (JucePlugin_LV2URI ":StateString");
        property.stringType = urids.map (LV2_ATOM__String);
        options[0] = { LV2_OPTIONS_INSTANCE, 0, urids.map (LV2_BUF_SIZE__maxBlockLength), sizeof (int32_t), urids.map (LV2_ATOM__Int), &maxBlock };
        options[1] = { LV2_OPTIONS_INSTANCE, 0, 0, 0, 0, nullptr };

        descriptor = lv2_descriptor (0);
        instance = descriptor->instantiate (descriptor, 48000.0, "", features);
        if (instance == nullptr)
            FuzzSupport::fail ("the LV2 plug-in did not start");
        state = static_cast<const LV2_State_Interface*> (descriptor->extension_data (LV2_STATE__interface));
        initial = save();
    }

    ~Host() { descriptor->cleanup (instance); }

    std::string save()
    {
        state->save (instance, store, &property, LV2_STATE_IS_POD | LV2_STATE_IS_PORTABLE, features);
        return property.stored;
    }

    void restore (const void* data, size_t size)
    {
        property.data = data;
        property.size = size;
        state->restore (instance, retrieve, &property, 0, features);
    }

    std::string initial;

private:
    UridMap urids;
    LV2_URID_Map mapFeatureData {};
    int32_t maxBlock = 512;
    LV2_Options_Option options[2] {};
    const LV2_Feature mapFeature { LV2_URID__map, &mapFeatureData };
    const LV2_Feature boundedFeature { LV2_BUF_SIZE__boundedBlockLength, nullptr };
    const LV2_Feature optionsFeature { LV2_OPTIONS__options, options };
    const LV2_Feature* features[4] { &mapFeature, &boundedFeature, &optionsFeature, nullptr };
    const LV2_Descriptor* descriptor = nullptr;
    LV2_Handle instance = nullptr;
    const LV2_State_Interface* state = nullptr;
    Property property;
};

Host& host()
{
    FuzzSupport::useOwnConfigHome(); // JUCE is the wrapper's to start, as in a host
    static Host shared;
    return shared;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& h = host();
    h.restore (h.initial.data(), h.initial.size());

    h.restore (data, size);
    const auto taken = h.save();
    h.restore (taken.data(), taken.size());
    if (h.save() != taken)
        FuzzSupport::fail ("restoring the saved LV2 state gave another state");
    return 0;
}
