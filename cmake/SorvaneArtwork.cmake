# The five images in resources/, and the same at twice the size for editors
# drawn at 150 % and more (the filmstrips in the form that holds what their
# frames share once, src/artwork/FilmstripFile.h), compiled into the plug-in
# as the BinaryData namespace. scripts/make-artwork renders them; the build
# only embeds them.

set(sorvane_artwork
    "${PROJECT_SOURCE_DIR}/resources/logo_kst.png"
    "${PROJECT_SOURCE_DIR}/resources/logo_kestrune.png"
    "${PROJECT_SOURCE_DIR}/resources/panel_metal.png"
    "${PROJECT_SOURCE_DIR}/resources/knob_strip.png"
    "${PROJECT_SOURCE_DIR}/resources/vu_meter.png"
    "${PROJECT_SOURCE_DIR}/resources/logo_kst_2x.png"
    "${PROJECT_SOURCE_DIR}/resources/logo_kestrune_2x.png"
    "${PROJECT_SOURCE_DIR}/resources/panel_metal_2x.png"
    "${PROJECT_SOURCE_DIR}/resources/knob_strip_2x.frames"
    "${PROJECT_SOURCE_DIR}/resources/vu_meter_2x.frames")

juce_add_binary_data(SorvaneBinaryData
    NAMESPACE BinaryData
    HEADER_NAME BinaryData.h
    SOURCES ${sorvane_artwork})

# The shared code ends up in the VST3 and LV2 modules, so the data must be
# position independent too.
set_target_properties(SorvaneBinaryData PROPERTIES POSITION_INDEPENDENT_CODE ON)

# JUCE's generator step only depends on its list of file names: reconfigure
# when an image changes, which rewrites that list and so regenerates the data.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sorvane_artwork})

# The artwork layer beneath the editor, compiled against the plug-in's JUCE.
include("${CMAKE_CURRENT_LIST_DIR}/SorvaneArtworkLayer.cmake")
sorvane_add_png_decoding(Sorvane)
sorvane_add_artwork(Sorvane SorvaneBinaryData)
target_link_libraries(Sorvane PUBLIC SorvanePngDecoding SorvaneArtwork)
