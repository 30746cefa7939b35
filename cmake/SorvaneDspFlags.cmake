# What the engine's exactness relies on, for every build of it: no
# contraction of a multiply and an add into one fused operation (which
# -march=native would otherwise allow on processors with FMA), so every
# product and sum rounds as written. Public, so the tests that compare the
# engine with its reference compile their arithmetic the same way.
# SORVANE_PORTABLE_SIMD selects the compiler's generic vectors.
function(sorvane_dsp_flags target)
    target_compile_options(${target} PUBLIC $<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>:-ffp-contract=off>)
    # In the plug-in's modules (-fPIC) the engine's steps could otherwise be
    # replaced by another module's at load time, so none could be inlined
    # into the block that calls it, and each call would go through the PLT.
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>:-fno-semantic-interposition>)
    if(SORVANE_PORTABLE_SIMD)
        target_compile_definitions(${target} PUBLIC SORVANE_PORTABLE_SIMD=1)
    endif()
endfunction()
