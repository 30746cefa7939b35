#pragma once

#include <juce_core/juce_core.h>

// Where the plug-in keeps what the user chose for every instance (the preset
// folder, the settings file), the offline renderer too.
namespace ConfigFolder
{
// $XDG_CONFIG_HOME (or ~/.config)/Kestrune/Sorvane, maker and name as the
// build gives them.
juce::File location();
} // namespace ConfigFolder
