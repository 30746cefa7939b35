#pragma once

#include <string>
#include <vector>

// The parameter table as a host must see it, written out independently of
// the plug-in's own table so that a slip in either shows up.
namespace Expected
{
enum class Kind
{
    boolean,
    choice,
    real
};

struct Parameter
{
    const char* id;
    const char* name;
    Kind kind;
    float start, end, step, skew, defaultValue;
    const char* label;
    const char* defaultText;
    std::vector<const char*> choices;
};

// In the order the host lists them.
inline const std::vector<Parameter> parameters = {
    { "bypass", "Bypass", Kind::boolean, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f, "", "Off", {} },
    { "sync", "Sync", Kind::boolean, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f, "", "On", {} },
    { "division", "Division", Kind::choice, 0.0f, 7.0f, 1.0f, 1.0f, 4.0f, "", "1/8D", { "1/2", "1/4", "1/4D", "1/8", "1/8D", "1/8T", "1/16", "1/16D" } },
    { "timeMs", "Time", Kind::real, 1.0f, 2000.0f, 0.1f, 0.4f, 375.0f, "ms", "375.0", {} },
    { "mode", "Mode", Kind::choice, 0.0f, 3.0f, 1.0f, 1.0f, 1.0f, "", "Ping-Pong", { "Stereo", "Ping-Pong", "Cross", "Mid/Side" } },
    { "feedback", "Feedback", Kind::real, 0.0f, 95.0f, 0.1f, 1.0f, 35.0f, "%", "35.0", {} },
    { "tone", "Tone", Kind::real, 200.0f, 18000.0f, 1.0f, 0.5f, 6000.0f, "Hz", "6000", {} },
    { "hpf", "HPF", Kind::real, 20.0f, 800.0f, 1.0f, 0.6f, 120.0f, "Hz", "120", {} },
    { "modDepth", "Mod Depth", Kind::real, 0.0f, 8.0f, 0.01f, 1.0f, 2.5f, "ms", "2.50", {} },
    { "modRate", "Mod Rate", Kind::real, 0.01f, 2.0f, 0.001f, 0.7f, 0.13f, "Hz", "0.130", {} },
    { "saturation", "Saturation", Kind::real, 0.0f, 1.0f, 0.001f, 1.0f, 0.25f, "", "0.250", {} },
    { "ducking", "Ducking", Kind::real, 0.0f, 1.0f, 0.001f, 1.0f, 0.0f, "", "0.000", {} },
    { "mix", "Mix", Kind::real, 0.0f, 100.0f, 0.1f, 1.0f, 21.0f, "%", "21.0", {} },
    { "outputDb", "Output", Kind::real, -24.0f, 12.0f, 0.1f, 1.0f, 0.0f, "dB", "0.0", {} },
    { "duckSource", "Duck Source", Kind::choice, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f, "", "Internal", { "Internal", "External SC" } },
    { "duckAttack", "Duck Attack", Kind::real, 0.1f, 50.0f, 0.1f, 0.7f, 5.0f, "ms", "5.0", {} },
    { "duckRelease", "Duck Release", Kind::real, 10.0f, 800.0f, 1.0f, 0.7f, 120.0f, "ms", "120", {} },
    { "duckSens", "Duck Sens", Kind::real, -12.0f, 24.0f, 0.1f, 1.0f, 0.0f, "dB", "0.0", {} },
    { "timeChange", "Time Change", Kind::choice, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f, "", "Glide", { "Glide", "Fade" } },
    { "freeze", "Freeze", Kind::boolean, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f, "", "Off", {} },
};

// The IDs alone, in host order; without bypass, the parameters a preset carries.
inline std::vector<const char*> ids (bool withBypass = true)
{
    std::vector<const char*> result;
    for (const auto& parameter : parameters)
        if (withBypass || std::string (parameter.id) != "bypass")
            result.push_back (parameter.id);
    return result;
}

// The groups a host that shows them lists, in host order: the editor's
// sections, each stretch of one section's parameters a group of that name;
// "" for the parameters outside every section.
struct Group
{
    const char* name;
    std::vector<const char*> ids;
};

inline const std::vector<Group> groups = {
    { "", { "bypass" } },
    { "Time / Level", { "sync", "division", "timeMs", "mode", "feedback" } },
    { "Tone / Motion", { "tone", "hpf", "modDepth", "modRate", "saturation" } },
    { "Ducking", { "ducking" } },
    { "Time / Level", { "mix" } },
    { "", { "outputDb" } },
    { "Ducking", { "duckSource", "duckAttack", "duckRelease", "duckSens" } },
    { "Time / Level", { "timeChange", "freeze" } },
};

inline const std::vector<const char*> programNames = {
    "Init (Dotted 1/8)",
    "Trance Lead Dotted",
    "Lead Triplet",
    "Lead Wide Ping",
    "Lead Cross Wide",
    "Lead M/S Ethereal",
    "Pluck Dotted 1/16",
    "Pluck Tight",
    "Pluck Cross Rhythmic",
    "Pad Wide",
    "Pad Long Stereo",
    "Pad Cross Ambient",
    "Pad M/S Wide",
    "Throw Last Note",
    "Throw Ducking",
    "Throw Cross Build",
    "Dub Wide",
    "Slapback",
    "Cross Stereo Width",
    "M/S Side Only",
    "Kick SC Lead",
    "Kick SC Pad",
    "Kick SC Cross",
    "Kick SC M/S",
};
} // namespace Expected
