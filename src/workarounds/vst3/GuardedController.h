#pragma once

#include <pluginterfaces/vst/ivsteditcontroller.h>

#include <atomic>

// JUCE's VST3 edit controller with one addition: after the host changes the
// program, the values the controller shows are read afresh from the plug-in
// and the host hears each one that moved, on the host's calling thread, as
// an edit (begin, perform, end).
//
// JUCE 7.0.5's wrapper tells the controller and the host about values the
// plug-in sets only when they are set on the plug-in's message thread: its
// own background thread on Linux until a host attaches a run loop (an open
// editor). A program a host chooses on its own thread would reach the host
// only with the next block, over whatever the host set meanwhile (the
// component's guard drops that late report). The values are read afresh by
// JUCE's own refresh after a state restore (setComponentState), whose
// request that the host re-read everything is held back: some hosts take
// that request only when they are not inside a call to the plug-in. No
// longer needed once the wrapper tells the host about changes made on any
// thread (check juce_VST3_Wrapper.cpp's paramChanged).
//
// Every other call, and every interface this class does not implement
// itself, goes straight to JUCE's controller.
class GuardedController final : public Steinberg::Vst::IEditController
{
public:
    // Null when the object is not an edit controller.
    static GuardedController* wrap (Steinberg::FUnknown& juceController);

    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID interfaceId, void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override;
    Steinberg::uint32 PLUGIN_API release() override;

    // IPluginBase
    Steinberg::tresult PLUGIN_API initialize (Steinberg::FUnknown* context) override { return controller->initialize (context); }
    Steinberg::tresult PLUGIN_API terminate() override { return controller->terminate(); }

    // IEditController
    Steinberg::tresult PLUGIN_API setComponentState (Steinberg::IBStream* state) override { return controller->setComponentState (state); }
    Steinberg::tresult PLUGIN_API setState (Steinberg::IBStream* state) override { return controller->setState (state); }
    Steinberg::tresult PLUGIN_API getState (Steinberg::IBStream* state) override { return controller->getState (state); }
    Steinberg::int32 PLUGIN_API getParameterCount() override { return controller->getParameterCount(); }
    Steinberg::tresult PLUGIN_API getParameterInfo (Steinberg::int32 index, Steinberg::Vst::ParameterInfo& info) override { return controller->getParameterInfo (index, info); }
    Steinberg::tresult PLUGIN_API getParamStringByValue (Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value, Steinberg::Vst::String128 string) override { return controller->getParamStringByValue (id, value, string); }
    Steinberg::tresult PLUGIN_API getParamValueByString (Steinberg::Vst::ParamID id, Steinberg::Vst::TChar* string, Steinberg::Vst::ParamValue& value) override { return controller->getParamValueByString (id, string, value); }
    Steinberg::Vst::ParamValue PLUGIN_API normalizedParamToPlain (Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value) override { return controller->normalizedParamToPlain (id, value); }
    Steinberg::Vst::ParamValue PLUGIN_API plainParamToNormalized (Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value) override { return controller->plainParamToNormalized (id, value); }
    Steinberg::Vst::ParamValue PLUGIN_API getParamNormalized (Steinberg::Vst::ParamID id) override { return controller->getParamNormalized (id); }
    Steinberg::tresult PLUGIN_API setParamNormalized (Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value) override;
    Steinberg::tresult PLUGIN_API setComponentHandler (Steinberg::Vst::IComponentHandler* handler) override;
    Steinberg::IPlugView* PLUGIN_API createView (Steinberg::FIDString name) override { return controller->createView (name); }

private:
    explicit GuardedController (Steinberg::Vst::IEditController& juceController);
    ~GuardedController();

    bool isProgramChange (Steinberg::Vst::ParamID id);
    void tellHostTheProgram (Steinberg::Vst::ParamID programId);

    class HostHandler;

    Steinberg::Vst::IEditController* const controller;
    std::atomic<Steinberg::uint32> references { 1 };

    // The host ID of JUCE's program parameter, looked up on first use.
    static constexpr Steinberg::int64 unknown = -2, none = -1;
    std::atomic<Steinberg::int64> programParameter { unknown };

    // Stands between JUCE's controller and the host's handler.
    HostHandler* const handler;
};
