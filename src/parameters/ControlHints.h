/*
 * Finds a control's tooltip by walking one constant table from the top until a key matches. Rows
 * for parameters take their key from the Param objects, so a changed ID carries over by itself;
 * the other rows use the string constants declared above the table. Both kinds share one set of
 * keys, so a new constant must not repeat a parameter's ID, or the earlier row would hide the
 * later one. A control without a row gets an empty text rather than an error.
 */
#pragma once

#include "parameters/Parameters.h"

#include <string_view>

// What each control of the editor does, in a musician's words: its tooltip.
// A control bound to a parameter is found by the parameter's ID, the others
// by the name the editor gives them here.
namespace ControlHints
{
// In the table below both pointers refer to string literals, directly or through a parameter's id,
// so a row owns nothing and its texts last as long as the program.
struct Hint
{
    const char* control;
    const char* text;
};

// Using these constants instead of writing the text out turns a misspelt name into a compile
// error; a misspelt literal would merely find no hint.
inline constexpr const char* tap = "tap";
inline constexpr const char* previousPreset = "previousPreset";
inline constexpr const char* nextPreset = "nextPreset";
inline constexpr const char* presetList = "presetList";
inline constexpr const char* savePreset = "savePreset";
inline constexpr const char* deletePreset = "deletePreset";
inline constexpr const char* resetAll = "resetAll";
inline constexpr const char* editorSize = "editorSize";
inline constexpr const char* undo = "undo";
inline constexpr const char* redo = "redo";
inline constexpr const char* compareA = "compareA";
inline constexpr const char* compareB = "compareB";
inline constexpr const char* compareCopy = "compareCopy";

// The key is the parameter's ID, not its name in the code: Param::lowCut has the ID "hpf", so
// hintFor ("hpf") gives the text about the lows, while hintFor ("lowCut") gives an empty one.
inline constexpr Hint table[] = {
    { Param::bypass.id, "Bypass: click the logo to switch the effect off and on without a click." },
    { Param::sync.id, "Locks the repeats to the song's tempo; DIVISION then sets their note." },
    { Param::division.id, "The note between repeats while SYNC is on: straight, dotted (D) or triplet (T)." },
    { Param::timeMs.id, "The time between repeats while SYNC is off, from 1 ms to 2 s." },
    { Param::mode.id, "How the repeats sit in the stereo field: Stereo, Ping-Pong, Cross or Mid/Side." },
    { Param::feedback.id, "How much of each repeat comes round again: more feedback, more repeats." },
    { Param::tone.id, "Darkens the repeats: each one loses more of its highs." },
    { Param::lowCut.id, "Thins the repeats: each one loses more of its lows." },
    { Param::modDepth.id, "How far the delay time wavers, for a tape-like, living sound." },
    { Param::modRate.id, "How fast the delay time wavers." },
    { Param::saturation.id, "Warms and drives what goes round the loop." },
    { Param::ducking.id, "How far the repeats step back while the source plays." },
    { Param::mix.id, "The balance of the dry signal and the repeats." },
    { Param::outputDb.id, "The level of everything that leaves the effect." },
    { Param::duckSource.id, "What makes the repeats step back: the input itself, or a sidechain such as a kick." },
    { Param::duckAttack.id, "How quickly the repeats step back when the source comes in." },
    { Param::duckRelease.id, "How quickly the repeats swell back up in the gaps." },
    { Param::duckSens.id, "How loud the input or the sidechain must be before the repeats step back." },
    { Param::timeChange.id, "How a new delay time is heard: Glide slides the repeats there, Fade crossfades them." },
    { Param::freeze.id, "Holds the repeats: nothing new goes in and they go round unchanged, as long as FREEZE is lit. Off, they fade away again." },
    { tap, "Tap the time in: the average of your last taps becomes the free time." },
    { previousPreset, "The preset before this one." },
    { nextPreset, "The preset after this one." },
    { presetList, "Choose a factory preset or one of your own." },
    { savePreset, "Save these settings as a preset of your own." },
    { deletePreset, "Delete this preset of your own (click twice)." },
    { resetAll, "Every setting back to its default." },
    { editorSize, "The size of this window." },
    { undo, "Take back the last change (Ctrl+Z)." },
    { redo, "Make the change again that UNDO took back (Ctrl+Shift+Z)." },
    { compareA, "Settings A: switch here to compare them with B." },
    { compareB, "Settings B: switch here to compare them with A." },
    { compareCopy, "Copy the settings in force to the other letter." },
};

// The hint for a control, or an empty text.
inline const char* hintFor (std::string_view control)
{
    // The string_view makes this a comparison of characters, not of addresses, so an ID held in
    // another buffer still matches. Case and length count: "Tap" does not find "tap".
    for (const auto& hint : table)
        if (control == hint.control)
            return hint.text;
    // An empty literal rather than null, so the result can always be read as a string.
    return "";
}
} // namespace ControlHints
