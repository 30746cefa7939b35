#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

namespace juce
{
// Readable failure messages for name lists.
inline void PrintTo (const StringArray& names, std::ostream* os) { *os << "{ \"" << names.joinIntoString ("\", \"") << "\" }"; }
} // namespace juce
