# The VST3 module's entry point is ours (this folder): JUCE's, renamed in its
# wrapper's unit, sits behind a factory that hands out JUCE's component and
# controller behind guards (see GuardedComponent.h and GuardedController.h).
set_property(SOURCE "${JUCE_MODULES_DIR}/juce_audio_plugin_client/juce_audio_plugin_client_VST3.cpp"
    APPEND PROPERTY COMPILE_DEFINITIONS GetPluginFactory=juceGetPluginFactory)
file(GLOB sorvane_vst3_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.cpp")
target_sources(Sorvane_VST3 PRIVATE ${sorvane_vst3_sources})
