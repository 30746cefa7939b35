# JUCE built as a VST3 host, for programs that load the built bundle the way
# a DAW does (the host tests and the offline renderer). It never links the
# plug-in's own code.

add_library(SorvaneHost STATIC)
target_link_libraries(SorvaneHost
    PRIVATE
        juce::juce_audio_utils
        juce::juce_audio_formats
        juce::juce_audio_processors
    PUBLIC
        juce::juce_recommended_config_flags
        juce::juce_recommended_warning_flags
        juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
target_compile_definitions(SorvaneHost
    PUBLIC
        JUCE_PLUGINHOST_VST3=1
        JUCE_PLUGINHOST_LADSPA=0
        JUCE_WEB_BROWSER=0
        JUCE_USE_CURL=0
        JUCE_DISPLAY_SPLASH_SCREEN=0
        JUCE_REPORT_APP_USAGE=0
        JUCE_USE_FLAC=0
        JUCE_USE_OGGVORBIS=0
        JUCE_MODAL_LOOPS_PERMITTED=1
        JUCE_STANDALONE_APPLICATION=1)

add_library(SorvaneHostShared INTERFACE)
target_link_libraries(SorvaneHostShared INTERFACE SorvaneHost)
target_include_directories(SorvaneHostShared INTERFACE $<TARGET_PROPERTY:SorvaneHost,INCLUDE_DIRECTORIES>)
target_compile_definitions(SorvaneHostShared INTERFACE $<TARGET_PROPERTY:SorvaneHost,COMPILE_DEFINITIONS>)
