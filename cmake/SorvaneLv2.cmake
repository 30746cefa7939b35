# The LV2 bundle's dsp.ttl as hosts need it. JUCE's LV2 helper writes it as a
# post-build step of Sorvane_LV2; the correction runs right after it, in the
# same build (see CorrectLv2Ttl.cmake for what it corrects and why).
get_target_property(sorvane_lv2_bundle Sorvane_LV2 JUCE_PLUGIN_ARTEFACT_FILE)
set(sorvane_lv2_correction "${CMAKE_CURRENT_LIST_DIR}/CorrectLv2Ttl.cmake")

add_custom_command(TARGET Sorvane_LV2 POST_BUILD
    COMMAND "${CMAKE_COMMAND}" "-Dttl=${sorvane_lv2_bundle}/dsp.ttl" -P "${sorvane_lv2_correction}"
    VERBATIM)

# JUCE's copy into ~/.lv2 ran before the correction; correct the copy too.
get_target_property(sorvane_lv2_copy_dir Sorvane_LV2 JUCE_PLUGIN_COPY_DIR)
if(SORVANE_COPY_AFTER_BUILD AND sorvane_lv2_copy_dir)
    get_filename_component(sorvane_lv2_bundle_name "${sorvane_lv2_bundle}" NAME)
    add_custom_command(TARGET Sorvane_LV2 POST_BUILD
        COMMAND "${CMAKE_COMMAND}" "-Dttl=$<GENEX_EVAL:${sorvane_lv2_copy_dir}>/${sorvane_lv2_bundle_name}/dsp.ttl" -P "${sorvane_lv2_correction}"
        VERBATIM)
endif()
