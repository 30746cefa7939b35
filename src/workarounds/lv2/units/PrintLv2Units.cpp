#include "parameters/Parameters.h"

#include <cstdio>
#include <cstring>
#include <type_traits>

// Writes, for each parameter of the table whose values have a unit, a line
// with its ID and the unit for the LV2 TTL corrections (CorrectLv2Ttl.cmake):
// "units:NAME" for one of LV2's units, "symbol:LABEL" where LV2 has none.
// JUCE 7.0.5's TTL writer gives parameters no unit, so hosts show "375"
// where the editor shows "375 ms".
namespace
{
struct Lv2Unit
{
    const char* label;
    const char* name;
};

constexpr Lv2Unit lv2Units[] = { { "ms", "ms" }, { "Hz", "hz" }, { "dB", "db" }, { "%", "pc" } };

const char* lv2UnitFor (const char* label)
{
    for (const auto& unit : lv2Units)
        if (std::strcmp (unit.label, label) == 0)
            return unit.name;
    return nullptr;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf (stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    FILE* out = std::fopen (argv[1], "w");
    if (out == nullptr)
    {
        std::perror (argv[1]);
        return 1;
    }

    Param::forEach ([&] (const auto& parameter)
                    {
                        if constexpr (std::is_same_v<std::decay_t<decltype (parameter)>, Param::Number>)
                        {
                            if (*parameter.label == 0)
                                return;
                            if (const auto* unit = lv2UnitFor (parameter.label))
                                std::fprintf (out, "%s units:%s\n", parameter.id, unit);
                            else
                                std::fprintf (out, "%s symbol:%s\n", parameter.id, parameter.label);
                        } });
    return std::fclose (out) == 0 ? 0 : 1;
}
