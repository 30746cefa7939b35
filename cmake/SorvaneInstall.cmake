# `cmake --install`: the bundles where hosts scan for them, the two programs,
# the Standalone's menu entry and icons, the man pages and the documents.

get_target_property(sorvane_installed_vst3 Sorvane_VST3 JUCE_PLUGIN_ARTEFACT_FILE)
get_target_property(sorvane_installed_lv2 Sorvane_LV2 JUCE_PLUGIN_ARTEFACT_FILE)
install(DIRECTORY "${sorvane_installed_vst3}" DESTINATION "${SORVANE_INSTALL_VST3DIR}" USE_SOURCE_PERMISSIONS)
install(DIRECTORY "${sorvane_installed_lv2}" DESTINATION "${SORVANE_INSTALL_LV2DIR}" USE_SOURCE_PERMISSIONS)

# The Standalone is run by a lower-case command, as on any Linux desktop.
install(PROGRAMS "$<TARGET_FILE:Sorvane_Standalone>" DESTINATION "${CMAKE_INSTALL_BINDIR}" RENAME sorvane)
install(TARGETS sorvane-render RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

install(FILES resources/desktop/sorvane.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
foreach(size 48 128 256)
    install(FILES resources/desktop/sorvane-${size}.png
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps" RENAME sorvane.png)
endforeach()

# The renderer's man page is made from its own --help and --version, so the
# two never disagree. A cross build runs the renderer through its emulator.
find_program(HELP2MAN_EXECUTABLE help2man REQUIRED)
set(sorvane_render_page "${CMAKE_BINARY_DIR}/man/sorvane-render.1")
list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " sorvane_emulator)
string(STRIP "${sorvane_emulator} $<TARGET_FILE:sorvane-render>" sorvane_render_command)
add_custom_command(OUTPUT "${sorvane_render_page}"
    COMMAND "${HELP2MAN_EXECUTABLE}" --no-info
        --name "render audio files through the Sorvane delay plug-in"
        --output "${sorvane_render_page}" "${sorvane_render_command}"
    DEPENDS sorvane-render
    VERBATIM)
add_custom_target(SorvaneManPages ALL DEPENDS "${sorvane_render_page}")
install(FILES "${sorvane_render_page}" docs/sorvane.1 DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

install(FILES LICENSE README.md DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/sorvane")
