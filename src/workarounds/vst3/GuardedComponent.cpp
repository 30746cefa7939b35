/*
 * Puts a counted wrapper object around JUCE's component and changes what reaches its process().
 * wrap gathers the five interfaces and builds the object only if all are there; queryInterface
 * then hands out the wrapper for those interfaces and asks the inner component for others.
 * setupProcessing records the block size that process later splits by, so a setup has to succeed
 * before any splitting happens. The last release deletes the wrapper, which gives back its
 * references.
 */
#include "workarounds/vst3/GuardedComponent.h"

#include "workarounds/vst3/BlockSplitter.h"

#include <initializer_list>

using namespace Steinberg;

namespace
{
template <typename Interface>
Interface* queried (FUnknown& object)
{
    // A successful query adds a reference, which the caller of this helper has to release or pass
    // on.
    void* found = nullptr;
    return object.queryInterface (Interface::iid, &found) == kResultOk ? static_cast<Interface*> (found) : nullptr;
}

// Taking self as Interface* converts to the matching base first, so the pointer stored is the one
// for that interface's own table.
template <typename Interface>
bool answer (Interface* self, const TUID interfaceId, void** obj)
{
    if (! FUnknownPrivate::iidEqual (interfaceId, Interface::iid))
        return false;
    self->addRef();
    *obj = self;
    return true;
}
} // namespace

// The result starts with one reference, which belongs to the caller. The caller's own reference to
// juceComponent is not used up.
GuardedComponent* GuardedComponent::wrap (FUnknown& juceComponent)
{
    auto* componentInterface = queried<Vst::IComponent> (juceComponent);
    auto* processorInterface = queried<Vst::IAudioProcessor> (juceComponent);
    auto* unitInterface = queried<Vst::IUnitInfo> (juceComponent);
    auto* connectionInterface = queried<Vst::IConnectionPoint> (juceComponent);
    auto* contextInterface = queried<Vst::IProcessContextRequirements> (juceComponent);

    if (componentInterface != nullptr && processorInterface != nullptr && unitInterface != nullptr && connectionInterface != nullptr && contextInterface != nullptr)
        return new GuardedComponent (juceComponent, *componentInterface, *processorInterface, *unitInterface, *connectionInterface, *contextInterface);

    // Some interface is missing: the references already gained are returned, or the component
    // would never be freed.
    for (FUnknown* found : std::initializer_list<FUnknown*> { componentInterface, processorInterface, unitInterface, connectionInterface, contextInterface })
        if (found != nullptr)
            found->release();
    return nullptr;
}

// Takes over one reference of each interface; holds one of the object.
GuardedComponent::GuardedComponent (FUnknown& juceComponent,
                                    Vst::IComponent& componentInterface,
                                    Vst::IAudioProcessor& processorInterface,
                                    Vst::IUnitInfo& unitInterface,
                                    Vst::IConnectionPoint& connectionInterface,
                                    Vst::IProcessContextRequirements& contextInterface)
    : inner (&juceComponent),
      component (&componentInterface),
      processor (&processorInterface),
      units (&unitInterface),
      connection (&connectionInterface),
      contextRequirements (&contextInterface)
{
    inner->addRef();
}

GuardedComponent::~GuardedComponent()
{
    // The object itself goes last, after the interfaces obtained from it.
    contextRequirements->release();
    connection->release();
    units->release();
    processor->release();
    component->release();
    inner->release();
}

tresult PLUGIN_API GuardedComponent::queryInterface (const TUID interfaceId, void** obj)
{
    if (obj == nullptr)
        return kInvalidArgument;

    // FUnknown is a base of all five interfaces, so one path must be chosen. Using IComponent each
    // time gives the host the same pointer for the same object, as COM identity asks.
    if (FUnknownPrivate::iidEqual (interfaceId, FUnknown::iid) || FUnknownPrivate::iidEqual (interfaceId, IPluginBase::iid))
    {
        addRef();
        *obj = static_cast<Vst::IComponent*> (this);
        return kResultOk;
    }
    // Tried before the inner component, which would otherwise hand out its own IAudioProcessor and
    // bypass process() here.
    if (answer<Vst::IComponent> (this, interfaceId, obj) || answer<Vst::IAudioProcessor> (this, interfaceId, obj) || answer<Vst::IUnitInfo> (this, interfaceId, obj)
        || answer<Vst::IConnectionPoint> (this, interfaceId, obj) || answer<Vst::IProcessContextRequirements> (this, interfaceId, obj))
        return kResultOk;

    // Whatever else JUCE's component offers, it offers itself.
    return inner->queryInterface (interfaceId, obj);
}

uint32 PLUGIN_API GuardedComponent::addRef() { return ++references; }

uint32 PLUGIN_API GuardedComponent::release()
{
    // The count is kept in a local, since the member is gone after the delete.
    const auto left = --references;
    if (left == 0)
        delete this;
    return left;
}

tresult PLUGIN_API GuardedComponent::setupProcessing (Vst::ProcessSetup& setup)
{
    const auto result = processor->setupProcessing (setup);
    // A refused setup leaves the previous size in force.
    if (result == kResultOk)
        announcedBlockSize.store (setup.maxSamplesPerBlock);
    return result;
}

// JUCE's wrapper reports here, a block late, the values the plug-in set on
// a thread other than its message thread; by then the host may have set
// newer ones, which the late report would overwrite. The plug-in tells the
// host such values itself, from its message thread, as they stand then.
tresult PLUGIN_API GuardedComponent::process (Vst::ProcessData& data)
{
    // The change is made on a copy, so the host's structure keeps its pointer. The pieces are
    // copied from this one and lack the output changes too.
    auto withoutLateReports = data;
    withoutLateReports.outputParameterChanges = nullptr;
    return processInPieces (*processor, withoutLateReports, announcedBlockSize.load());
}
