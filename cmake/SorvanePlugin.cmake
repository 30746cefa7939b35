# The plug-in: one shared-code library (target Sorvane) that every format
# wrapper, tool and test links, so no plug-in source is compiled twice.

# The LV2 bundle's plug-in URI; hosts need an absolute one.
set(SORVANE_LV2_URI "${SORVANE_COMPANY_WEBSITE}/plugins/sorvane")

juce_add_plugin(Sorvane
    PRODUCT_NAME "${SORVANE_PRODUCT_NAME}"
    COMPANY_NAME "${SORVANE_COMPANY_NAME}"
    COMPANY_WEBSITE "${SORVANE_COMPANY_WEBSITE}"
    VERSION ${PROJECT_VERSION}
    PLUGIN_MANUFACTURER_CODE Kstr
    PLUGIN_CODE Svdl
    FORMATS VST3 LV2 Standalone
    VST3_CATEGORIES Fx
    IS_SYNTH FALSE
    NEEDS_MIDI_INPUT FALSE
    NEEDS_MIDI_OUTPUT FALSE
    IS_MIDI_EFFECT FALSE
    EDITOR_WANTS_KEYBOARD_FOCUS TRUE
    LV2URI "${SORVANE_LV2_URI}"
    COPY_PLUGIN_AFTER_BUILD ${SORVANE_COPY_AFTER_BUILD})

# The processor and the editor are the plug-in's own target; the engine, the
# state (see below) and the artwork (SorvaneArtwork.cmake) are libraries
# beneath it.
file(GLOB sorvane_sources CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/src/plugin/*.cpp"
    "${CMAKE_CURRENT_SOURCE_DIR}/src/workarounds/*.cpp"
    "${CMAKE_CURRENT_SOURCE_DIR}/src/workarounds/x11/*.cpp"
    "${CMAKE_CURRENT_SOURCE_DIR}/src/gui/*.cpp")
target_sources(Sorvane PRIVATE ${sorvane_sources})
target_include_directories(Sorvane PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/src")

target_compile_definitions(Sorvane
    PUBLIC
        JUCE_WEB_BROWSER=0
        JUCE_USE_CURL=0
        JUCE_VST3_CAN_REPLACE_VST2=0
        JUCE_DISPLAY_SPLASH_SCREEN=0
        JUCE_REPORT_APP_USAGE=0
        JUCE_USE_FLAC=0
        JUCE_USE_OGGVORBIS=0
        JUCE_MODAL_LOOPS_PERMITTED=1
        # Debian's JUCE replaces the LV2 URI by the plug-in name.
        JucePlugin_LV2URI="${SORVANE_LV2_URI}")

target_link_libraries(Sorvane
    PRIVATE
        juce::juce_audio_utils
        juce::juce_dsp
    PUBLIC
        juce::juce_recommended_config_flags
        juce::juce_recommended_warning_flags)

# Everything outside the plug-in (tests, tools) links the shared code and
# takes its include paths and definitions from here instead of compiling
# JUCE a second time.
add_library(SorvaneShared INTERFACE)
target_link_libraries(SorvaneShared INTERFACE Sorvane juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
target_include_directories(SorvaneShared INTERFACE $<TARGET_PROPERTY:Sorvane,INCLUDE_DIRECTORIES>)
target_compile_definitions(SorvaneShared INTERFACE $<TARGET_PROPERTY:Sorvane,COMPILE_DEFINITIONS>)

# The engine, the parameters and the state, each compiled once as object
# libraries against the plug-in's JUCE headers and settings. Their objects go
# into the plug-in; the engine's also into the engine tests and benchmarks,
# the parameters' and the state's also into the renderer, whose JUCE comes
# from SorvaneHost. None compiles JUCE itself.
include("${CMAKE_CURRENT_LIST_DIR}/SorvaneCompileWith.cmake")
function(sorvane_add_layer target folder)
    file(GLOB layer_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/src/${folder}/*.cpp")
    add_library(${target} OBJECT ${layer_sources})
    sorvane_compile_with_juce_of(${target} Sorvane)
    target_link_libraries(Sorvane PUBLIC ${target})
endfunction()

sorvane_add_layer(SorvaneDsp dsp)
include(cmake/SorvaneDspFlags.cmake)
sorvane_dsp_flags(SorvaneDsp)
sorvane_add_layer(SorvaneParameters parameters)
sorvane_add_layer(SorvaneState state)

# JUCE 7.0.5's wrapper behaviours the plug-in works around, each in its own
# file there (src/workarounds/README.md lists them).
include("${CMAKE_CURRENT_SOURCE_DIR}/src/workarounds/lv2/Lv2TtlCorrections.cmake")
include("${CMAKE_CURRENT_SOURCE_DIR}/src/workarounds/vst3/Vst3Front.cmake")
