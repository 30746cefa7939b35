# The artwork layer (src/artwork) as two object libraries, compiled against
# the JUCE of the target that owns it in the program linking them:
#   SorvanePngDecoding  the PNG decoder, the restart points that let it
#                       decode a filmstrip in bands side by side, and the
#                       filmstrips held as their first frames and what the
#                       others change, with the form the plug-in embeds;
#   SorvaneArtwork      the editor's artwork, decoded on background threads
#                       from the embedded images.
# The plug-in links both; the artwork generator, which makes the images, the
# decoding alone, so that the decode times it prints are the editor's and the
# filmstrips it writes are the ones the editor reads.
include("${CMAKE_CURRENT_LIST_DIR}/SorvaneCompileWith.cmake")

function(sorvane_add_png_decoding juce_owner)
    set(folder "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../src/artwork")
    add_library(SorvanePngDecoding OBJECT
        "${folder}/PngDecoder.cpp"
        "${folder}/PngRestartPoints.cpp"
        "${folder}/Filmstrip.cpp"
        "${folder}/FramePatch.cpp"
        "${folder}/FilmstripFile.cpp")
    sorvane_compile_with_juce_of(SorvanePngDecoding ${juce_owner})
    # The restart points carry zlib's checksums; the filmstrips' form is zlib's.
    find_package(ZLIB REQUIRED)
    target_link_libraries(SorvanePngDecoding PUBLIC ZLIB::ZLIB)
endfunction()

# `images` is the target of the embedded images (the BinaryData namespace).
function(sorvane_add_artwork juce_owner images)
    set(folder "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../src/artwork")
    add_library(SorvaneArtwork OBJECT "${folder}/Artwork.cpp")
    sorvane_compile_with_juce_of(SorvaneArtwork ${juce_owner})
    target_link_libraries(SorvaneArtwork PUBLIC SorvanePngDecoding ${images})
endfunction()
