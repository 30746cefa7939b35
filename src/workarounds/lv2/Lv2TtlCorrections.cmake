# The LV2 bundle's dsp.ttl and ui.ttl as hosts need them. JUCE's LV2 helper
# writes them as a post-build step of Sorvane_LV2; the corrections run right
# after it, in the same build (see CorrectLv2Ttl.cmake and CorrectLv2UiTtl.cmake
# for what they correct and why).
get_target_property(sorvane_lv2_bundle Sorvane_LV2 JUCE_PLUGIN_ARTEFACT_FILE)
set(sorvane_lv2_correction "${CMAKE_CURRENT_LIST_DIR}/CorrectLv2Ttl.cmake")
set(sorvane_lv2_ui_correction "${CMAKE_CURRENT_LIST_DIR}/CorrectLv2UiTtl.cmake")

# The parameters' units come from the parameter table, through a small
# program on its header (run under the cross-compiling emulator, as JUCE's
# helper is, when there is one).
add_executable(sorvane_lv2_units "${CMAKE_CURRENT_LIST_DIR}/units/PrintLv2Units.cpp")
target_link_libraries(sorvane_lv2_units PRIVATE SorvaneShared)
add_dependencies(Sorvane_LV2 sorvane_lv2_units)
set(sorvane_lv2_units "${CMAKE_CURRENT_BINARY_DIR}/sorvane-lv2-units.txt")

add_custom_command(TARGET Sorvane_LV2 POST_BUILD
    COMMAND sorvane_lv2_units "${sorvane_lv2_units}"
    COMMAND "${CMAKE_COMMAND}" "-Dttl=${sorvane_lv2_bundle}/dsp.ttl" "-Dunits=${sorvane_lv2_units}" -P "${sorvane_lv2_correction}"
    COMMAND "${CMAKE_COMMAND}" "-Dttl=${sorvane_lv2_bundle}/ui.ttl" -P "${sorvane_lv2_ui_correction}"
    VERBATIM)

# JUCE's copy into ~/.lv2 ran before the correction; correct the copy too.
get_target_property(sorvane_lv2_copy_dir Sorvane_LV2 JUCE_PLUGIN_COPY_DIR)
if(SORVANE_COPY_AFTER_BUILD AND sorvane_lv2_copy_dir)
    get_filename_component(sorvane_lv2_bundle_name "${sorvane_lv2_bundle}" NAME)
    add_custom_command(TARGET Sorvane_LV2 POST_BUILD
        COMMAND "${CMAKE_COMMAND}" "-Dttl=$<GENEX_EVAL:${sorvane_lv2_copy_dir}>/${sorvane_lv2_bundle_name}/dsp.ttl" "-Dunits=${sorvane_lv2_units}" -P "${sorvane_lv2_correction}"
        COMMAND "${CMAKE_COMMAND}" "-Dttl=$<GENEX_EVAL:${sorvane_lv2_copy_dir}>/${sorvane_lv2_bundle_name}/ui.ttl" -P "${sorvane_lv2_ui_correction}"
        VERBATIM)
endif()

# The LV2 module's entry points are ours too (Lv2Front.cpp and the files
# beside it): JUCE's, renamed in its wrapper's unit, behind the front's own
# instance. The wrapper's createPluginFilter is renamed to the front's, which
# takes note of the processor it makes. The fuzz target reads the renames
# from the global property.
set_property(GLOBAL PROPERTY SORVANE_LV2_WRAPPER_RENAMES
    lv2_descriptor=juceLv2Descriptor
    lv2ui_descriptor=juceLv2UiDescriptor
    createPluginFilter=sorvaneLv2CreatePluginFilter)
get_property(sorvane_lv2_wrapper_renames GLOBAL PROPERTY SORVANE_LV2_WRAPPER_RENAMES)
set_property(SOURCE "${JUCE_MODULES_DIR}/juce_audio_plugin_client/juce_audio_plugin_client_LV2.cpp"
    APPEND PROPERTY COMPILE_DEFINITIONS ${sorvane_lv2_wrapper_renames})
file(GLOB sorvane_lv2_front_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.cpp")
target_sources(Sorvane_LV2 PRIVATE ${sorvane_lv2_front_sources})
