# A library of the project's own code compiled against the JUCE headers and
# settings of `juce_owner`, the target that compiles JUCE in the program that
# links it, so that no program compiles JUCE twice or with mixed settings.
function(sorvane_compile_with_juce_of target juce_owner)
    get_filename_component(sources "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../src" ABSOLUTE)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_include_directories(${target}
        PUBLIC "${sources}"
        PRIVATE $<TARGET_PROPERTY:${juce_owner},INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:${juce_owner},COMPILE_DEFINITIONS>)
    target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:${juce_owner},COMPILE_OPTIONS>)
endfunction()
