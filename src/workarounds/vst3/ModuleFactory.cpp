#include "workarounds/vst3/GuardedComponent.h"
#include "workarounds/vst3/GuardedController.h"

#include <pluginterfaces/base/ipluginbase.h>

#include <atomic>
#include <cstring>

using namespace Steinberg;

// JUCE's own entry point, renamed in its wrapper's unit by the build, so
// that the module's exported GetPluginFactory is the one below.
extern "C" IPluginFactory* PLUGIN_API juceGetPluginFactory();

namespace
{
// JUCE's factory, handing out its processor component behind a
// GuardedComponent and its edit controller behind a GuardedController.
// Counted like JUCE's own: once the last host lets go, JUCE's factory goes
// too, and with it the host context a host gave it.
class GuardingFactory final : public IPluginFactory3
{
public:
    explicit GuardingFactory (IPluginFactory3& juceFactory) : factory (juceFactory) {}
    ~GuardingFactory() { factory.release(); }

    tresult PLUGIN_API queryInterface (const TUID interfaceId, void** obj) override
    {
        if (obj == nullptr)
            return kInvalidArgument;
        for (const auto* known : { &FUnknown::iid, &IPluginFactory::iid, &IPluginFactory2::iid, &IPluginFactory3::iid })
        {
            if (FUnknownPrivate::iidEqual (interfaceId, *known))
            {
                addRef();
                *obj = this;
                return kResultOk;
            }
        }
        *obj = nullptr;
        return kNoInterface;
    }

    uint32 PLUGIN_API addRef() override { return ++references; }
    uint32 PLUGIN_API release() override;

    tresult PLUGIN_API getFactoryInfo (PFactoryInfo* info) override { return factory.getFactoryInfo (info); }
    int32 PLUGIN_API countClasses() override { return factory.countClasses(); }
    tresult PLUGIN_API getClassInfo (int32 index, PClassInfo* info) override { return factory.getClassInfo (index, info); }
    tresult PLUGIN_API getClassInfo2 (int32 index, PClassInfo2* info) override { return factory.getClassInfo2 (index, info); }
    tresult PLUGIN_API getClassInfoUnicode (int32 index, PClassInfoW* info) override { return factory.getClassInfoUnicode (index, info); }
    tresult PLUGIN_API setHostContext (FUnknown* context) override { return factory.setHostContext (context); }

    tresult PLUGIN_API createInstance (FIDString cid, FIDString interfaceId, void** obj) override
    {
        if (cid == nullptr || interfaceId == nullptr || obj == nullptr)
            return factory.createInstance (cid, interfaceId, obj);
        if (isClass (cid, kVstAudioEffectClass))
            return createGuarded<GuardedComponent> (cid, Vst::IComponent::iid, interfaceId, obj);
        if (isClass (cid, kVstComponentControllerClass))
            return createGuarded<GuardedController> (cid, Vst::IEditController::iid, interfaceId, obj);
        return factory.createInstance (cid, interfaceId, obj);
    }

private:
    // JUCE's object of class cid, behind its guard, as interfaceId.
    template <typename Guard>
    tresult createGuarded (FIDString cid, const TUID juceInterface, FIDString interfaceId, void** obj)
    {
        *obj = nullptr;
        void* created = nullptr;
        const auto result = factory.createInstance (cid, juceInterface, &created);
        if (result != kResultOk || created == nullptr)
            return result == kResultOk ? kResultFalse : result;

        auto* juceObject = static_cast<FUnknown*> (created);
        auto* guarded = Guard::wrap (*juceObject);
        juceObject->release();
        if (guarded == nullptr)
            return kNoInterface;

        const auto answer = guarded->queryInterface (interfaceId, obj);
        guarded->release();
        return answer;
    }

    bool isClass (FIDString cid, const char* category)
    {
        for (int32 i = 0; i < factory.countClasses(); ++i)
        {
            PClassInfo info {};
            if (factory.getClassInfo (i, &info) == kResultOk && FUnknownPrivate::iidEqual (info.cid, cid))
                return std::strcmp (info.category, category) == 0;
        }
        return false;
    }

    IPluginFactory3& factory; // one reference, given back with this
    std::atomic<uint32> references { 1 };
};

// The factory hosts hold now, if any; a host asking again shares it.
GuardingFactory* liveFactory = nullptr;

uint32 PLUGIN_API GuardingFactory::release()
{
    const auto left = --references;
    if (left == 0)
    {
        if (liveFactory == this)
            liveFactory = nullptr;
        delete this;
    }
    return left;
}
} // namespace

extern "C" SMTG_EXPORT_SYMBOL IPluginFactory* PLUGIN_API GetPluginFactory()
{
    if (liveFactory != nullptr)
    {
        liveFactory->addRef();
        return liveFactory;
    }

    auto* juceFactory = juceGetPluginFactory();
    if (juceFactory == nullptr)
        return nullptr;
    void* found = nullptr;
    const auto isFactory3 = juceFactory->queryInterface (IPluginFactory3::iid, &found) == kResultOk;
    juceFactory->release();
    if (! isFactory3)
        return nullptr;

    liveFactory = new GuardingFactory (*static_cast<IPluginFactory3*> (found));
    return liveFactory;
}
