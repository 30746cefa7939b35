#pragma once

#include "dsp/DelayEngine.h"
#include "dsp/DelayMath.h"
#include "dsp/FreezeHold.h"
#include "dsp/GeometricRamp.h"
#include "dsp/InstructionSets.h"
#include "dsp/LagrangeDelayLine.h"
#include "dsp/LinearRamps.h"
#include "dsp/MakeupHistory.h"
#include "dsp/StateVariableFilter.h"
#include "dsp/TimeFade.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

// What DelayEngine is made of: its lines, filters, ramps, oscillators and
// time fade, the scratch of one control chunk, and the steps of a block.
// EngineCore.cpp takes the parameters and renders the block; the steps of
// a chunk are in a header per stage that only it includes: ChunkModulation.h,
// ChunkLines.h, ChunkFiltersAndDucking.h, ChunkOutput.h, ChunkHold.h.
// EngineRest.cpp holds the rest: the blocks it writes silence for instead of
// rendering them.
class EngineCore
{
public:
    void prepare (double sampleRate, const EngineParameters& parameters, EngineInstructions instructions, EngineResting resting);
    BlockPeaks process (const EngineBlock& block, const EngineParameters& parameters) noexcept;

    static constexpr int controlInterval = DelayEngine::controlInterval;

private:
    // The lanes of the ramps that move the lines and of those of the levels.
    enum MotionLane
    {
        depthLane,
        timeLane,
        bypassLane,
        feedbackLane
    };
    enum LevelLane
    {
        makeupLane,
        mixLane,
        gainLane,
        duckAmountLane
    };

    // Values fixed for the whole block.
    struct BlockConstants
    {
        float saturationTarget;
        float duckSens;
        float attackStep, releaseStep; // 1 - coefficient
        bool externalDetector;
    };

    // What one control chunk works out ahead of the lines and the output,
    // sample by sample. Rows are whole groups of four; lanes past the chunk's
    // size hold stale values that nothing reads.
    struct Chunk
    {
        using Row = float[controlInterval];
        static_assert (LinearRamps::rowLength == controlInterval);

        int start = 0, size = 0;
        alignas (16) Row depth {}, time {}, bypass {}, feedback {}, makeup {}, mix {}, gain {}, duckAmount {};
        alignas (16) Row mainL {}, mainR {}, flutterL {}, flutterR {}; // per oscillator: phases, then sines
        alignas (16) Row delayL {}, delayR {};
        LagrangeTaps tapL, tapR;
        float shortestWholeDelay = 0.0f; // of both lines, in samples
        // While a time fade runs: each line's delays and taps at the time it
        // leaves, the reached read's share and the left read's makeups.
        bool fading = false;
        alignas (16) Row fromDelayL {}, fromDelayR {}, toShare {};
        LagrangeTaps fromTapL, fromTapR;
        alignas (16) Row fromMakeupL {}, fromMakeupR {};
        alignas (16) Row holdShare {}; // while the lines hold or turn to or from it
        alignas (16) Row envelope {}, duckGain {};
        alignas (16) float linePairs[2 * controlInterval] {}; // both lines' outputs side by side, read, then filtered
        alignas (16) Row wetL {}, wetR {};
        bool makeupSteady = true; // the makeup row holds one value
        alignas (16) Row makeupL {}, makeupR {}; // what each line's repeats come back with
        const float* makeupOfLeft = makeup;
        const float* makeupOfRight = makeup;
        bool outputSteady = true; // mix, output gain and bypass hold one value
        alignas (16) Row dryGain {}, wetGain {}, processedGain {}; // mix law gains; (1 - bypass) x output gain
    };

    // The duck envelope sample by sample on the detector (none: silence).
    struct DuckFollower
    {
        const float* left = nullptr;
        const float* right = nullptr;
        float attackStep = 0.0f, releaseStep = 0.0f; // 1 - coefficient
        float envelope = 0.0f;
        float* out = nullptr;

        void step (int i) noexcept
        {
            const float detector = left != nullptr ? std::max (std::abs (left[i]), std::abs (right[i])) : 0.0f;
            envelope += (detector - envelope) * (detector > envelope ? attackStep : releaseStep);
            out[i] = envelope;
        }
        void follow (int size) noexcept
        {
            for (int i = 0; i < size; ++i)
                step (i);
        }
    };

    // While the engine rests (EngineRest.cpp): nothing it holds can be heard
    // any more, nothing moves, and the input is silent.
    struct Rest
    {
        bool allowed = true;
        int reach = 0; // the oldest sample a read can reach, in samples
        int quietWrites = 0; // samples written into the lines in a row below Decay::inaudibleInLines, up to reach
        bool watchWrites = true; // after a block whose input was below it
        float loudestWrite = 0.0f; // of the block, while watched
        int watchedWrites = 0;
        bool resting = false;
        int cleared = 0; // of the lines' storage since the rest began
        int unsteppedSamples = 0; // rested samples the oscillators have still to step through
    };

    bool mayRest (const EngineBlock& block) const noexcept;
    BlockPeaks restThrough (const EngineBlock& block) noexcept;
    void beginRest() noexcept;
    void wake() noexcept;
    void stepRestedPhases() noexcept;
    void watch (Float4 loudestWrite, int writes) noexcept
    {
        rest.loudestWrite = std::max (rest.loudestWrite, loudestWrite.largest());
        rest.watchedWrites += writes;
    }
    void noteWrites (bool watched, float inputPeak) noexcept;

    void takeParameters (const EngineParameters& parameters) noexcept;
    void setPhaseIncrements (float modRate) noexcept;
    void controlUpdate (float saturationTarget) noexcept;

    template <StereoMode mode, bool stereo>
    BlockPeaks renderBlockWithChosenInstructions (const EngineBlock& block) noexcept;
    template <StereoMode mode, bool stereo, EngineInstructions isa>
    BlockPeaks renderBlock (const EngineBlock& block) noexcept;

    void fadeTo (float targetMs) noexcept;
    void takeFadeTurn() noexcept;
    template <EngineInstructions isa>
    void takeSmoothedValues() noexcept;
    void takeMovingValues() noexcept;
    template <EngineInstructions isa>
    void modulate() noexcept;
    void takeSines (int size) noexcept;
    DuckFollower duckFollower (const EngineBlock& block) noexcept;
    template <EngineInstructions isa>
    Float4 mapDuck() noexcept;
    // The lines' steps return the loudest sample they wrote, in every lane
    // (ahead, only while the rest watches the writes).
    template <StereoMode mode, bool stereo, EngineInstructions isa>
    Float4 runLinesAhead (const EngineBlock& block, bool makeupsVary, DuckFollower& follower, bool watchWrites) noexcept;
    template <StereoMode mode, bool stereo, bool saturating, EngineInstructions isa>
    Float4 writeLinesAhead (const EngineBlock& block, LagrangeDelayLine::Ring& ringL, LagrangeDelayLine::Ring& ringR, bool watchWrites) const noexcept;
    void readBothTimesAhead (bool makeupsVary) noexcept;
    void filterRepeats (DuckFollower& follower) noexcept;
    template <StereoMode mode, bool stereo, bool holding = false>
    Float4 runLinesSampleBySample (const EngineBlock& block) noexcept;
    template <bool linesAlwaysRun, bool ahead, bool holding = false>
    void takeMakeups (bool makeupsVary) noexcept;
    template <StereoMode mode, bool stereo>
    void runLinesHolding (const EngineBlock& block, bool makeupsVary, Float4* loudestWrite) noexcept;
    int wholeDelaySamples (float timeMs) const noexcept;
    void takeOutputGains() noexcept;
    void mixChannel (float* samples, const float* wet, const float* makeup, Float4& inputPeak, Float4& outputPeak, int from = 0) const noexcept;
    template <EngineInstructions isa>
    void mixChannelsSideBySide (float* left, float* right, Float4& inputPeak, Float4& outputPeak) const noexcept;

    bool prepared = false;
    EngineInstructions instructions = EngineInstructions::baseline;
    double currentSampleRate = 44100.0;

    EngineParameters parametersInForce;
    bool parametersTaken = false; // since prepare()
    BlockConstants constants {};

    LagrangeDelayLine delayLineL, delayLineR;
    MakeupHistory makeupHistory;
    int samplesIntoControlInterval = 0; // of the running sample count
    StateVariableFilter<float> lowCutFilterL, lowCutFilterR, toneFilterL, toneFilterR;
    StateVariableCoefficients lowCutCoefficients, toneCoefficients;

    std::array<float, 4> lfoPhase {};
    std::array<float, 4> phaseIncrement {};
    bool phasesStepSlowly = true;
    float duckEnvelope = 0.0f;

    float satAmount = 0.0f;
    float satDrive = 1.0f;
    float satMakeupTarget = 1.0f;
    float satSmoothingCoeff = 0.2f;

    LinearRamps motionRamps, levelRamps;
    GeometricRamp toneCutoffSmoothed, lowCutCutoffSmoothed;
    TimeFade timeFade;
    Rest rest;
    FreezeHold freezeHold;

    Chunk chunk;
};
