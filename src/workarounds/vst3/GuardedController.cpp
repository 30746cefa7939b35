/*
 * Forwards a host's edit controller calls to JUCE's controller and sits in the path back to the
 * host as well. setComponentHandler stores the host's handler in a HostHandler and gives JUCE's
 * controller that object instead. When setParamNormalized succeeds on the program parameter,
 * tellHostTheProgram notes the shown values, has JUCE refresh them and reports the differences
 * straight to the host's handler. The tellingProgram flag ties the two classes together:
 * restartComponent checks it during that refresh.
 */
#include "workarounds/vst3/GuardedController.h"

#include <vector>

using namespace Steinberg;

// The host's handler as JUCE's controller sees it: every call goes to the
// host, but for a request to re-read every value while the program is told.
class GuardedController::HostHandler final : public Vst::IComponentHandler
{
public:
    tresult PLUGIN_API queryInterface (const TUID interfaceId, void** obj) override
    {
        if (obj == nullptr)
            return kInvalidArgument;
        if (FUnknownPrivate::iidEqual (interfaceId, FUnknown::iid) || FUnknownPrivate::iidEqual (interfaceId, Vst::IComponentHandler::iid))
        {
            addRef();
            *obj = static_cast<Vst::IComponentHandler*> (this);
            return kResultOk;
        }
        *obj = nullptr;
        // The host's own object answers here, so calls through such an interface do not pass
        // through this class.
        return host != nullptr ? host->queryInterface (interfaceId, obj) : kNoInterface;
    }
    // Lives as long as the controller that owns it.
    uint32 PLUGIN_API addRef() override { return 1; }
    uint32 PLUGIN_API release() override { return 1; }

    tresult PLUGIN_API beginEdit (Vst::ParamID id) override { return host != nullptr ? host->beginEdit (id) : kResultFalse; }
    tresult PLUGIN_API performEdit (Vst::ParamID id, Vst::ParamValue value) override { return host != nullptr ? host->performEdit (id, value) : kResultFalse; }
    tresult PLUGIN_API endEdit (Vst::ParamID id) override { return host != nullptr ? host->endEdit (id) : kResultFalse; }
    tresult PLUGIN_API restartComponent (int32 flags) override
    {
        // Only this one bit is cleared: flags of 12 (values and latency) reach the host as 8,
        // while 4 alone becomes 0 and is answered with kResultOk without a call.
        if (tellingProgram)
            flags &= ~Vst::kParamValuesChanged;
        return host != nullptr && flags != 0 ? host->restartComponent (flags) : kResultOk;
    }

    void setHost (Vst::IComponentHandler* newHost)
    {
        // Retained before the old one is released, so setting the same handler again cannot drop
        // its last reference in between.
        if (newHost != nullptr)
            newHost->addRef();
        if (host != nullptr)
            host->release();
        host = newHost;
    }
    Vst::IComponentHandler* getHost() const { return host; }

    std::atomic<bool> tellingProgram { false };

private:
    Vst::IComponentHandler* host = nullptr;
};

GuardedController* GuardedController::wrap (FUnknown& juceController)
{
    void* found = nullptr;
    if (juceController.queryInterface (Vst::IEditController::iid, &found) != kResultOk || found == nullptr)
        return nullptr;
    return new GuardedController (*static_cast<Vst::IEditController*> (found));
}

// Takes over one reference of the controller.
GuardedController::GuardedController (Vst::IEditController& juceController)
    : controller (&juceController), handler (new HostHandler())
{
}

GuardedController::~GuardedController()
{
    // JUCE's controller may still point to the handler, whose release() frees nothing, so the
    // handler is deleted only after this reference is given back.
    controller->release();
    handler->setHost (nullptr);
    delete handler;
}

tresult PLUGIN_API GuardedController::setComponentHandler (Vst::IComponentHandler* host)
{
    // Stored first, so a call JUCE's controller makes as soon as it has the handler already
    // reaches the host.
    handler->setHost (host);
    return controller->setComponentHandler (host != nullptr ? handler : nullptr);
}

tresult PLUGIN_API GuardedController::queryInterface (const TUID interfaceId, void** obj)
{
    if (obj == nullptr)
        return kInvalidArgument;

    // These must lead to this object, or the host would call setParamNormalized on JUCE's
    // controller directly and program changes would go unnoticed.
    for (const auto* own : { &FUnknown::iid, &IPluginBase::iid, &Vst::IEditController::iid })
    {
        if (FUnknownPrivate::iidEqual (interfaceId, *own))
        {
            addRef();
            *obj = static_cast<Vst::IEditController*> (this);
            return kResultOk;
        }
    }

    // Whatever else JUCE's controller offers, it offers itself.
    return controller->queryInterface (interfaceId, obj);
}

uint32 PLUGIN_API GuardedController::addRef() { return ++references; }

uint32 PLUGIN_API GuardedController::release()
{
    // Kept in a local because the member is gone after the delete.
    const auto left = --references;
    if (left == 0)
        delete this;
    return left;
}

tresult PLUGIN_API GuardedController::setParamNormalized (Vst::ParamID id, Vst::ParamValue value)
{
    const auto result = controller->setParamNormalized (id, value);
    if (result == kResultOk && isProgramChange (id))
        tellHostTheProgram (id);
    return result;
}

void GuardedController::tellHostTheProgram (Vst::ParamID programId)
{
    // Noted before the refresh, which overwrites them. The program itself is left out, as the host
    // has just set it.
    std::vector<std::pair<Vst::ParamID, Vst::ParamValue>> shown;
    for (int32 i = 0; i < controller->getParameterCount(); ++i)
    {
        Vst::ParameterInfo info {};
        if (controller->getParameterInfo (i, info) == kResultOk && info.id != programId)
            shown.emplace_back (info.id, controller->getParamNormalized (info.id));
    }

    // JUCE's controller ignores the stream: it reads every value from the plug-in.
    handler->tellingProgram = true;
    controller->setComponentState (nullptr);
    handler->tellingProgram = false;

    auto* host = handler->getHost();
    if (host == nullptr)
        return;
    for (const auto& [id, before] : shown)
    {
        const auto now = controller->getParamNormalized (id);
        // Compared exactly: 0.5 and still 0.5 sends nothing, 0.5 and now 0.75 sends one edit with
        // 0.75.
        if (now == before)
            continue;
        host->beginEdit (id);
        host->performEdit (id, now);
        host->endEdit (id);
    }
}

bool GuardedController::isProgramChange (Vst::ParamID id)
{
    auto known = programParameter.load();
    if (known == unknown)
    {
        // A search that finds nothing is stored too, so it is not repeated on every parameter
        // change.
        known = none;
        for (int32 i = 0; i < controller->getParameterCount(); ++i)
        {
            Vst::ParameterInfo info {};
            if (controller->getParameterInfo (i, info) == kResultOk && (info.flags & Vst::ParameterInfo::kIsProgramChange) != 0)
                known = info.id;
        }
        programParameter.store (known);
    }
    // IDs are unsigned 32-bit, so widened to 64 bits none of them can equal the negative markers.
    return known == (int64) id;
}
