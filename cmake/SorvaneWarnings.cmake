# Warnings: a build shows the project's own and nothing else.
#
# JUCE's modules, and the VST3 and LV2 SDKs inside them, are included as
# system headers, so the compiler keeps quiet about JUCE's code (GCC 12 finds
# -Wdangling-pointer in its listener lists on every build). A directory given
# both ways is searched as a system directory, so every target created after
# this line sees them so, also those that copy another target's include paths.
include_directories(SYSTEM
    "${JUCE_MODULES_DIR}"
    "${JUCE_MODULES_DIR}/juce_audio_processors/format_types/VST3_SDK"
    "${JUCE_MODULES_DIR}/juce_audio_processors/format_types/LV2_SDK")

# A module's own .cpp files are compiled as the main file of their unit,
# which no system directory covers, and they include the rest of the module
# by relative paths: they build without warnings. The targets that compile
# JUCE (the plug-in's and the host's) live in this directory.
file(GLOB juce_module_units "${JUCE_MODULES_DIR}/*/*.cpp")
set_source_files_properties(${juce_module_units} PROPERTIES COMPILE_OPTIONS -w)

# The project's own sources build at JUCE's recommended warning level (-Wall
# -Wextra and more), and a warning in one of them fails the build, so CI
# stops a new one. Off for a compiler newer than Debian 12's, whose new
# warnings should be looked at, not block the build.
option(SORVANE_WARNINGS_AS_ERRORS "Fail the build on a warning in the project's own sources" ON)

# Every target below a directory, that directory's own and its subdirectories'.
function(sorvane_targets_below directory result)
    get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        sorvane_targets_below("${subdirectory}" below)
        list(APPEND targets ${below})
    endforeach()
    set(${result} ${targets} PARENT_SCOPE)
endfunction()

# Adds -Werror to each source file of the project's targets that lies in the
# source tree: JUCE's modules and the files the build generates (binary data,
# JUCE's header stubs) keep their own settings. Call it after every target.
function(sorvane_fail_on_own_warnings)
    if(NOT SORVANE_WARNINGS_AS_ERRORS)
        return()
    endif()

    sorvane_targets_below("${PROJECT_SOURCE_DIR}" targets)
    foreach(target IN LISTS targets)
        get_target_property(sources ${target} SOURCES)
        get_target_property(target_source_dir ${target} SOURCE_DIR)
        if(NOT sources)
            continue()
        endif()
        foreach(source IN LISTS sources)
            if(source MATCHES "^\\$<")
                continue()
            endif()
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${target_source_dir}" NORMALIZE OUTPUT_VARIABLE path)
            cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${path}" NORMALIZE in_source_tree)
            cmake_path(IS_PREFIX PROJECT_BINARY_DIR "${path}" NORMALIZE generated)
            if(NOT in_source_tree OR generated)
                continue()
            endif()
            # A file that several targets of one directory share is marked once.
            get_property(options SOURCE "${path}" TARGET_DIRECTORY ${target} PROPERTY COMPILE_OPTIONS)
            if(NOT "-Werror" IN_LIST options)
                set_property(SOURCE "${path}" TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS -Werror)
            endif()
        endforeach()
    endforeach()
endfunction()
