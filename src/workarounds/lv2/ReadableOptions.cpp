/*
 * Builds a copy of the host's feature list in which the options may be replaced by an array with a
 * converted maximum block length. The constructor does all the work, and features() hands out the
 * result. The new list points into this object's members, so the object must outlive its readers.
 * Without a URID map or options the list keeps the host's entries.
 */
#include "ReadableOptions.h"

#include <lv2/atom/atom.h>
#include <lv2/buf-size/buf-size.h>
#include <lv2/urid/urid.h>

#include <cstring>
#include <limits>
#include <optional>

namespace
{
const void* featureData (const LV2_Feature* const* features, const char* uri)
{
    for (auto* const* feature = features; *feature != nullptr; ++feature)
        if (std::strcmp ((*feature)->URI, uri) == 0)
            return (*feature)->data;
    // Callers can't tell a missing feature from one whose data is null.
    return nullptr;
}

// A block length sent as a whole number of 4 or 8 bytes, when it is one the
// wrapper can take.
std::optional<int32_t> wholeBlockLength (const LV2_Options_Option& option, const LV2_URID_Map& map)
{
    if (option.value == nullptr)
        return std::nullopt;
    const bool isInt = option.type == map.map (map.handle, LV2_ATOM__Int);
    const bool isLong = option.type == map.map (map.handle, LV2_ATOM__Long);
    int64_t value = 0;
    // An 8-byte value is read at full width under either type; a 4-byte one must be an atom:Int.
    if ((isInt || isLong) && option.size == sizeof (int64_t))
        std::memcpy (&value, option.value, sizeof (int64_t));
    else if (isInt && option.size == sizeof (int32_t))
        value = *static_cast<const int32_t*> (option.value);
    else
        return std::nullopt;

    // Checked before narrowing: 512 passes, while 0, -1 and 2147483648 are refused.
    if (value <= 0 || value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return (int32_t) value;
}
} // namespace

ReadableOptions::ReadableOptions (const LV2_Feature* const* hostFeatures)
{
    for (auto* const* feature = hostFeatures; *feature != nullptr; ++feature)
        featureList.push_back (*feature);
    featureList.push_back (nullptr);

    const auto* map = static_cast<const LV2_URID_Map*> (featureData (hostFeatures, LV2_URID__map));
    const auto* hostOptions = static_cast<const LV2_Options_Option*> (featureData (hostFeatures, LV2_OPTIONS__options));
    if (map == nullptr || hostOptions == nullptr)
        return; // the wrapper refuses to start without them anyway

    const auto maxBlockLengthKey = map->map (map->handle, LV2_BUF_SIZE__maxBlockLength);
    // The end is an entry with both key and value empty; one of them alone doesn't stop the loop.
    for (const auto* option = hostOptions; option->key != 0 || option->value != nullptr; ++option)
    {
        options.push_back (*option);
        if (option->key != maxBlockLengthKey)
            continue;
        if (const auto length = wholeBlockLength (*option, *map))
        {
            maxBlockLength = *length;
            // The value points at the member, not into the vector, so later growth leaves it
            // valid.
            options.back() = { option->context, option->subject, option->key, sizeof (int32_t), map->map (map->handle, LV2_ATOM__Int), &maxBlockLength };
        }
    }
    options.push_back ({ LV2_OPTIONS_INSTANCE, 0, 0, 0, 0, nullptr });

    // Taken after the last push_back, since growth could move the array.
    optionsFeature.data = options.data();
    for (auto& feature : featureList)
        if (feature != nullptr && std::strcmp (feature->URI, LV2_OPTIONS__options) == 0)
            feature = &optionsFeature;
}
