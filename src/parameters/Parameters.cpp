// The table's rules, checked when it compiles: nothing here runs.
#include "parameters/Parameters.h"

#include <cstddef>

namespace
{
constexpr bool idsAreUnique()
{
    for (size_t i = 0; i < Param::count; ++i)
        if (Param::indexOfId (Param::ids[i]) != i)
            return false;
    return true;
}

static_assert (idsAreUnique(), "every parameter is listed once");

// Stands for any field's value, so an aggregate's fields can be counted.
struct AnyValue
{
    template <typename Value>
    constexpr operator Value() const noexcept
    {
        return {};
    }
};

// How many fields an aggregate of plain values has: the most values it can
// be brace-initialised with.
template <typename Aggregate, typename... Values>
constexpr size_t fieldCount()
{
    if constexpr (requires { Aggregate { Values {}..., AnyValue {} }; })
        return fieldCount<Aggregate, Values..., AnyValue>();
    else
        return sizeof...(Values);
}

template <typename A, typename B>
constexpr bool nameTheSameField (const A& a, const B& b)
{
    if constexpr (std::is_same_v<decltype (a.engineField), decltype (b.engineField)>)
        return a.engineField.member != nullptr && a.engineField.member == b.engineField.member;
    else
        return false;
}

constexpr size_t engineFieldsNamed()
{
    size_t named = 0;
    Param::forEach ([&] (const auto& parameter)
                    { named += parameter.engineField.member != nullptr; });
    return named;
}

// Each field a parameter names is named by that parameter alone.
constexpr bool engineFieldsNamedOnce()
{
    size_t sameFieldPairs = 0;
    Param::forEach ([&] (const auto& a)
                    { Param::forEach ([&] (const auto& b)
                                      { sameFieldPairs += nameTheSameField (a, b); }); });
    return sameFieldPairs == engineFieldsNamed();
}

static_assert (engineFieldsNamedOnce(), "no two parameters give the engine the same value");
static_assert (fieldCount<EngineParameters>() == 1 + engineFieldsNamed(), "every engine value but the target delay is a parameter's");
} // namespace
