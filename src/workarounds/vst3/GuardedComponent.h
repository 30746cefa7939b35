#pragma once

#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivstmessage.h>
#include <pluginterfaces/vst/ivstunits.h>

#include <atomic>

// JUCE's VST3 component with a guard in front of process(): a block longer
// than the host announced in setupProcessing reaches it in pieces of the
// announced size (BlockSplitter; no longer needed once the wrapper's
// processAudio sizes its scratch buffers to the block it is given: see
// OversizedBlockTests), and the wrapper's late reports of values
// set off the message thread stay unsent. Every other call, and every interface
// this class does not implement itself, goes straight to JUCE's component.
class GuardedComponent final : public Steinberg::Vst::IComponent,
                               public Steinberg::Vst::IAudioProcessor,
                               public Steinberg::Vst::IUnitInfo,
                               public Steinberg::Vst::IConnectionPoint,
                               public Steinberg::Vst::IProcessContextRequirements
{
public:
    // Null when the object lacks one of the interfaces JUCE's component has.
    static GuardedComponent* wrap (Steinberg::FUnknown& juceComponent);

    // Each of the five bases brings its own FUnknown; this one override, like the two below,
    // serves them all.
    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID interfaceId, void** obj) override;
    // Counts this object alone. The inner component's count is raised once when wrapped, not for
    // each host reference.
    Steinberg::uint32 PLUGIN_API addRef() override;
    // Returns the references left. At 0 the object has deleted itself, and the pointer must not be
    // used again.
    Steinberg::uint32 PLUGIN_API release() override;

    // IPluginBase, IComponent
    Steinberg::tresult PLUGIN_API initialize (Steinberg::FUnknown* context) override { return component->initialize (context); }
    // Ends the inner component's use but drops no references: those are held until the destructor,
    // so calls after it still have an object to reach.
    Steinberg::tresult PLUGIN_API terminate() override { return component->terminate(); }
    // The inner component's answer, so the host pairs this object with the same edit controller as
    // it would the unwrapped one.
    Steinberg::tresult PLUGIN_API getControllerClassId (Steinberg::TUID classId) override { return component->getControllerClassId (classId); }
    Steinberg::tresult PLUGIN_API setIoMode (Steinberg::Vst::IoMode mode) override { return component->setIoMode (mode); }
    // The block splitter's limit of 8 buses and 8 channels is not applied here; it counts only
    // when a block is split.
    Steinberg::int32 PLUGIN_API getBusCount (Steinberg::Vst::MediaType type, Steinberg::Vst::BusDirection dir) override { return component->getBusCount (type, dir); }
    Steinberg::tresult PLUGIN_API getBusInfo (Steinberg::Vst::MediaType type, Steinberg::Vst::BusDirection dir, Steinberg::int32 index, Steinberg::Vst::BusInfo& bus) override { return component->getBusInfo (type, dir, index, bus); }
    Steinberg::tresult PLUGIN_API getRoutingInfo (Steinberg::Vst::RoutingInfo& in, Steinberg::Vst::RoutingInfo& out) override { return component->getRoutingInfo (in, out); }
    Steinberg::tresult PLUGIN_API activateBus (Steinberg::Vst::MediaType type, Steinberg::Vst::BusDirection dir, Steinberg::int32 index, Steinberg::TBool state) override { return component->activateBus (type, dir, index, state); }
    // Switching on or off leaves announcedBlockSize alone, so the size from the last accepted
    // setup still holds afterwards.
    Steinberg::tresult PLUGIN_API setActive (Steinberg::TBool state) override { return component->setActive (state); }
    // Nothing of this class goes into the stream in either direction, so state saved with the
    // wrapper loads without it and the other way round.
    Steinberg::tresult PLUGIN_API setState (Steinberg::IBStream* state) override { return component->setState (state); }
    Steinberg::tresult PLUGIN_API getState (Steinberg::IBStream* state) override { return component->getState (state); }

    // IAudioProcessor
    Steinberg::tresult PLUGIN_API setBusArrangements (Steinberg::Vst::SpeakerArrangement* inputs, Steinberg::int32 numIns, Steinberg::Vst::SpeakerArrangement* outputs, Steinberg::int32 numOuts) override { return processor->setBusArrangements (inputs, numIns, outputs, numOuts); }
    Steinberg::tresult PLUGIN_API getBusArrangement (Steinberg::Vst::BusDirection dir, Steinberg::int32 index, Steinberg::Vst::SpeakerArrangement& arrangement) override { return processor->getBusArrangement (dir, index, arrangement); }
    // Can be answered by the inner component alone because the splitter handles both 32-bit and
    // 64-bit samples.
    Steinberg::tresult PLUGIN_API canProcessSampleSize (Steinberg::int32 size) override { return processor->canProcessSampleSize (size); }
    // Splitting adds no delay: a piece is written at its own offset in the host's buffers within
    // the same call. The inner latency is therefore right for the whole.
    Steinberg::uint32 PLUGIN_API getLatencySamples() override { return processor->getLatencySamples(); }
    // Passes the setup on first and remembers maxSamplesPerBlock only when it is accepted.
    Steinberg::tresult PLUGIN_API setupProcessing (Steinberg::Vst::ProcessSetup& setup) override;
    Steinberg::tresult PLUGIN_API setProcessing (Steinberg::TBool state) override { return processor->setProcessing (state); }
    // May call the inner process() several times for one host block, and returns the first result
    // that isn't kResultOk.
    Steinberg::tresult PLUGIN_API process (Steinberg::Vst::ProcessData& data) override;
    Steinberg::uint32 PLUGIN_API getTailSamples() override { return processor->getTailSamples(); }

    // IUnitInfo
    Steinberg::int32 PLUGIN_API getUnitCount() override { return units->getUnitCount(); }
    Steinberg::tresult PLUGIN_API getUnitInfo (Steinberg::int32 index, Steinberg::Vst::UnitInfo& info) override { return units->getUnitInfo (index, info); }
    Steinberg::int32 PLUGIN_API getProgramListCount() override { return units->getProgramListCount(); }
    Steinberg::tresult PLUGIN_API getProgramListInfo (Steinberg::int32 index, Steinberg::Vst::ProgramListInfo& info) override { return units->getProgramListInfo (index, info); }
    Steinberg::tresult PLUGIN_API getProgramName (Steinberg::Vst::ProgramListID list, Steinberg::int32 program, Steinberg::Vst::String128 name) override { return units->getProgramName (list, program, name); }
    Steinberg::tresult PLUGIN_API getProgramInfo (Steinberg::Vst::ProgramListID list, Steinberg::int32 program, Steinberg::Vst::CString attribute, Steinberg::Vst::String128 value) override { return units->getProgramInfo (list, program, attribute, value); }
    Steinberg::tresult PLUGIN_API hasProgramPitchNames (Steinberg::Vst::ProgramListID list, Steinberg::int32 program) override { return units->hasProgramPitchNames (list, program); }
    Steinberg::tresult PLUGIN_API getProgramPitchName (Steinberg::Vst::ProgramListID list, Steinberg::int32 program, Steinberg::int16 pitch, Steinberg::Vst::String128 name) override { return units->getProgramPitchName (list, program, pitch, name); }
    Steinberg::Vst::UnitID PLUGIN_API getSelectedUnit() override { return units->getSelectedUnit(); }
    // No selection is stored here, so getSelectedUnit answers from the same object that took this
    // call.
    Steinberg::tresult PLUGIN_API selectUnit (Steinberg::Vst::UnitID unit) override { return units->selectUnit (unit); }
    Steinberg::tresult PLUGIN_API getUnitByBus (Steinberg::Vst::MediaType type, Steinberg::Vst::BusDirection dir, Steinberg::int32 bus, Steinberg::int32 channel, Steinberg::Vst::UnitID& unit) override { return units->getUnitByBus (type, dir, bus, channel, unit); }
    Steinberg::tresult PLUGIN_API setUnitProgramData (Steinberg::int32 listOrUnit, Steinberg::int32 program, Steinberg::IBStream* data) override { return units->setUnitProgramData (listOrUnit, program, data); }

    // IConnectionPoint
    Steinberg::tresult PLUGIN_API connect (Steinberg::Vst::IConnectionPoint* other) override { return connection->connect (other); }
    // connect passes the peer on unwrapped, so the inner component is given the same pointer here
    // as it was there.
    Steinberg::tresult PLUGIN_API disconnect (Steinberg::Vst::IConnectionPoint* other) override { return connection->disconnect (other); }
    // A peer connected to this object sends its messages here, and they have to be passed on to
    // have an effect.
    Steinberg::tresult PLUGIN_API notify (Steinberg::Vst::IMessage* message) override { return connection->notify (message); }

    // IProcessContextRequirements
    Steinberg::uint32 PLUGIN_API getProcessContextRequirements() override { return contextRequirements->getProcessContextRequirements(); }

private:
    // Private, so that wrap is the way in: it has checked the five pointers before they are turned
    // into references, and the constructor checks nothing again.
    GuardedComponent (Steinberg::FUnknown& juceComponent,
                      Steinberg::Vst::IComponent& componentInterface,
                      Steinberg::Vst::IAudioProcessor& processorInterface,
                      Steinberg::Vst::IUnitInfo& unitInterface,
                      Steinberg::Vst::IConnectionPoint& connectionInterface,
                      Steinberg::Vst::IProcessContextRequirements& contextInterface);
    // Private, so outside code can't delete the object or put it on the stack, which would bypass
    // the count. It needn't be virtual: the class is final and release deletes it by its own type.
    ~GuardedComponent();

    // Kept beside the typed pointers for queries about interfaces not implemented here. Like them
    // it is const and owns one reference.
    Steinberg::FUnknown* const inner;
    // The typed pointers are found once in wrap, which spares the forwarding calls, process()
    // among them, a query each time.
    Steinberg::Vst::IComponent* const component;
    Steinberg::Vst::IAudioProcessor* const processor;
    Steinberg::Vst::IUnitInfo* const units;
    Steinberg::Vst::IConnectionPoint* const connection;
    Steinberg::Vst::IProcessContextRequirements* const contextRequirements;

    // 0 until a setup is accepted, which the splitter takes as no limit. Atomic because the setup
    // and the audio calls can come from different threads.
    std::atomic<Steinberg::int32> announcedBlockSize { 0 };
    // Starts at 1 for the pointer wrap returns, so its receiver must release it without an addRef
    // of its own.
    std::atomic<Steinberg::uint32> references { 1 };
};
