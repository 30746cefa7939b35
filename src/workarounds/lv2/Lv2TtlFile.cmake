# Reading and replacing the TTL file ${ttl} for the scripts that correct the
# ones JUCE's LV2 helper writes (cmake -Dttl=FILE -P script).

get_filename_component(lv2_ttl_script "${CMAKE_SCRIPT_MODE_FILE}" NAME_WE)

# The text of ${ttl}; a missing file stops the build.
function(read_lv2_ttl out_var)
    if(NOT EXISTS "${ttl}")
        message(FATAL_ERROR "${lv2_ttl_script}: no TTL at '${ttl}'")
    endif()
    file(READ "${ttl}" text)
    set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# Puts text in ${ttl} when it differs from original. Written beside it and
# moved over it, so a failed write leaves the old file.
function(replace_lv2_ttl original text)
    if(NOT text STREQUAL original)
        file(WRITE "${ttl}.corrected" "${text}")
        file(RENAME "${ttl}.corrected" "${ttl}")
    endif()
endfunction()
