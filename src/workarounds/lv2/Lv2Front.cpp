#include "CreatedProcessor.h"
#include "PatchGetAnswers.h"
#include "ReadableOptions.h"
#include "StateStringCheck.h"

#include <lv2/core/lv2.h>
#include <lv2/instance-access/instance-access.h>
#include <lv2/state/state.h>
#include <lv2/ui/ui.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

// JUCE's own entry points, renamed in its wrapper's unit by the build, so
// that the module's exported lv2_descriptor and lv2ui_descriptor are the
// ones below.
extern "C" const LV2_Descriptor* juceLv2Descriptor (uint32_t index);
extern "C" const LV2UI_Descriptor* juceLv2UiDescriptor (uint32_t index);

namespace
{
// What the host holds as the plug-in's instance: JUCE's, and what the front
// does beside it.
struct FrontInstance
{
    LV2_Handle juce;
    std::unique_ptr<PatchGetAnswers> answers; // null if the wrapper made no processor
};

LV2_Handle juceHandle (LV2_Handle instance) { return static_cast<FrontInstance*> (instance)->juce; }

// JUCE's descriptors and state interface, asked for once, by whichever
// thread of the host comes first.
const LV2_Descriptor& juceDescriptor()
{
    static const LV2_Descriptor* const descriptor = juceLv2Descriptor (0);
    return *descriptor;
}

const LV2UI_Descriptor& juceUiDescriptor()
{
    static const LV2UI_Descriptor* const descriptor = juceLv2UiDescriptor (0);
    return *descriptor;
}

const LV2_State_Interface& juceState()
{
    static const auto* const state = static_cast<const LV2_State_Interface*> (juceDescriptor().extension_data (LV2_STATE__interface));
    return *state;
}

const LV2_URID_Map* uridMap (const LV2_Feature* const* features)
{
    for (auto* const* feature = features; *feature != nullptr; ++feature)
        if (std::strcmp ((*feature)->URI, LV2_URID__map) == 0)
            return static_cast<const LV2_URID_Map*> ((*feature)->data);
    return nullptr;
}

LV2_Handle instantiate (const LV2_Descriptor*, double sampleRate, const char* bundlePath, const LV2_Feature* const* features)
{
    const ReadableOptions readable (features);
    CreatedProcessor::forget();
    auto* juce = juceDescriptor().instantiate (&juceDescriptor(), sampleRate, bundlePath, readable.features());
    if (juce == nullptr)
        return nullptr;

    auto* instance = new FrontInstance { juce, nullptr };
    if (const auto* processor = CreatedProcessor::taken())
        instance->answers = std::make_unique<PatchGetAnswers> (*processor, *uridMap (features), juceDescriptor().URI);
    return instance;
}

void connectPort (LV2_Handle instance, uint32_t port, void* data)
{
    auto& front = *static_cast<FrontInstance*> (instance);
    if (front.answers != nullptr)
        front.answers->connect (port, data);
    juceDescriptor().connect_port (front.juce, port, data);
}

void activate (LV2_Handle instance) { juceDescriptor().activate (juceHandle (instance)); }

void run (LV2_Handle instance, uint32_t sampleCount)
{
    auto& front = *static_cast<FrontInstance*> (instance);
    if (front.answers != nullptr)
        front.answers->readRequests();
    juceDescriptor().run (front.juce, sampleCount);
    if (front.answers != nullptr)
        front.answers->writeAnswers();
}

void deactivate (LV2_Handle instance) { juceDescriptor().deactivate (juceHandle (instance)); }

void cleanup (LV2_Handle instance)
{
    std::unique_ptr<FrontInstance> front (static_cast<FrontInstance*> (instance));
    juceDescriptor().cleanup (front->juce);
}

LV2_State_Status save (LV2_Handle instance, LV2_State_Store_Function store, LV2_State_Handle handle, uint32_t flags, const LV2_Feature* const* features)
{
    return juceState().save (juceHandle (instance), store, handle, flags, features);
}

LV2_State_Status restoreChecked (LV2_Handle instance, LV2_State_Retrieve_Function retrieve, LV2_State_Handle handle, uint32_t flags, const LV2_Feature* const* features)
{
    StateStringCheck checked { retrieve, handle };
    return juceState().restore (juceHandle (instance), StateStringCheck::retrieveChecked, &checked, flags, features);
}

const void* extensionData (const char* uri)
{
    if (std::strcmp (uri, LV2_STATE__interface) != 0)
        return juceDescriptor().extension_data (uri);

    static const LV2_State_Interface checked { save, restoreChecked };
    return &checked;
}

// The UI reaches the plug-in's instance through instance access: JUCE's UI
// is handed JUCE's instance, not the front's.
LV2UI_Handle instantiateUi (const LV2UI_Descriptor*, const char* pluginUri, const char* bundlePath, LV2UI_Write_Function write, LV2UI_Controller controller, LV2UI_Widget* widget, const LV2_Feature* const* features)
{
    std::vector<LV2_Feature> copies;
    for (auto* const* feature = features; *feature != nullptr; ++feature)
    {
        const bool isInstanceAccess = std::strcmp ((*feature)->URI, LV2_INSTANCE_ACCESS_URI) == 0 && (*feature)->data != nullptr;
        copies.push_back ({ (*feature)->URI, isInstanceAccess ? juceHandle ((*feature)->data) : (*feature)->data });
    }
    std::vector<const LV2_Feature*> uiFeatures;
    for (const auto& copy : copies)
        uiFeatures.push_back (&copy);
    uiFeatures.push_back (nullptr);
    return juceUiDescriptor().instantiate (&juceUiDescriptor(), pluginUri, bundlePath, write, controller, widget, uiFeatures.data());
}
} // namespace

// JUCE's descriptor behind the front's instance: the host's block length in
// the form JUCE reads, patch:Get answered, and a state interface that keeps
// an unbelievable state string from JUCE's decoder.
extern "C" LV2_SYMBOL_EXPORT const LV2_Descriptor* lv2_descriptor (uint32_t index)
{
    if (index != 0 || juceLv2Descriptor (index) == nullptr)
        return nullptr;

    static const LV2_Descriptor front = []
    {
        auto descriptor = juceDescriptor();
        descriptor.instantiate = instantiate;
        descriptor.connect_port = connectPort;
        descriptor.activate = activate;
        descriptor.run = run;
        descriptor.deactivate = deactivate;
        descriptor.cleanup = cleanup;
        descriptor.extension_data = extensionData;
        return descriptor;
    }();
    return &front;
}

// JUCE's UI, given JUCE's instance where the host gives the front's.
extern "C" LV2_SYMBOL_EXPORT const LV2UI_Descriptor* lv2ui_descriptor (uint32_t index)
{
    if (index != 0 || juceLv2UiDescriptor (index) == nullptr)
        return nullptr;

    static const LV2UI_Descriptor front = []
    {
        auto descriptor = juceUiDescriptor();
        descriptor.instantiate = instantiateUi;
        return descriptor;
    }();
    return &front;
}
