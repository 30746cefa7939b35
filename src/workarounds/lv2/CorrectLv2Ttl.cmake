# Corrects the dsp.ttl that JUCE's LV2 helper writes
# (cmake -Dttl=FILE -Dunits=UNITS -P this).
#
# - No parameter has a unit, so hosts show "375" where the editor shows
#   "375 ms": each parameter listed in UNITS (written from the parameter
#   table by PrintLv2Units) gets its units:unit, one of LV2's or, where LV2
#   has none, a unit of its own with the label as its symbol.
# - The maintainer's foaf:mbox is the e-mail address as a relative URI, so
#   an empty one is the TTL file itself: an empty address goes, any other
#   becomes a mailto: URI.
# - The sidechain's audio ports are declared lv2:connectionOptional, but the
#   wrapper copies from every input port unchecked, so a host that leaves them
#   unconnected crashes it. They become required sidechain ports instead,
#   which hosts connect (to silence when nothing is routed there).
# - Scale points carry normalised values (0 .. 1) while the parameters' range
#   is their plain one (a choice's 0 .. n-1): each point gets its step's
#   plain value.
#
# Running it twice changes nothing. It stops the build when JUCE's writer no
# longer writes what it corrects: the sign that it is no longer needed.

cmake_minimum_required(VERSION 3.22)

include("${CMAKE_CURRENT_LIST_DIR}/Lv2TtlFile.cmake")

read_lv2_ttl(original)
set(text "${original}")

if(NOT EXISTS "${units}")
    message(FATAL_ERROR "CorrectLv2Ttl: no parameter units at '${units}'")
endif()
file(STRINGS "${units}" unit_lines)

string(REPLACE "\t\tfoaf:mbox <> ;\n" "" text "${text}")
string(REGEX REPLACE "foaf:mbox <([^:>]+)>" "foaf:mbox <mailto:\\1>" text "${text}")

set(optional_audio_port "\t\tlv2:portProperty lv2:connectionOptional ;\n")
set(sidechain_port "\t\tlv2:portProperty lv2:isSideChain ;\n")
string(FIND "${text}" "${optional_audio_port}" optional_at)
string(FIND "${text}" "${sidechain_port}" sidechain_at)
if(optional_at EQUAL -1 AND sidechain_at EQUAL -1)
    message(FATAL_ERROR "CorrectLv2Ttl: ${ttl} declares no sidechain ports; JUCE's LV2 writer changed")
endif()
string(REPLACE "${optional_audio_port}" "${sidechain_port}" text "${text}")

# CMake lists split at semicolons and keep brackets together, and Turtle is
# full of both: hide them while the text is cut into its statements.
string(REPLACE ";" "@SEMICOLON@" text "${text}")
string(REPLACE "[" "@OPEN@" text "${text}")
string(REPLACE "]" "@CLOSE@" text "${text}")
string(REPLACE "\n\n" ";" statements "${text}")

function(plain_scale_points statement out_var)
    string(REGEX MATCH "^plug:([A-Za-z0-9_]+)" _ "${statement}")
    set(name "${CMAKE_MATCH_1}")
    string(REGEX MATCH "lv2:minimum (-?[0-9.e+-]+)" _ "${statement}")
    set(minimum "${CMAKE_MATCH_1}")
    string(REGEX MATCH "lv2:maximum (-?[0-9.e+-]+)" _ "${statement}")
    set(maximum "${CMAKE_MATCH_1}")
    string(REGEX MATCHALL "rdf:value " points "${statement}")
    list(LENGTH points count)

    if(NOT minimum MATCHES "^-?[0-9]+$" OR NOT maximum MATCHES "^-?[0-9]+$" OR count LESS 2)
        message(FATAL_ERROR "CorrectLv2Ttl: parameter '${name}' has scale points on a range that is not whole steps (${minimum} .. ${maximum}, ${count} points)")
    endif()
    math(EXPR span "${maximum} - (${minimum})")
    math(EXPR intervals "${count} - 1")
    math(EXPR remainder "${span} % ${intervals}")
    if(NOT remainder EQUAL 0)
        message(FATAL_ERROR "CorrectLv2Ttl: parameter '${name}' has ${count} scale points that do not split ${minimum} .. ${maximum} into whole steps")
    endif()
    math(EXPR step "${span} / ${intervals}")

    set(rest "${statement}")
    set(result "")
    set(index 0)
    while(TRUE)
        string(FIND "${rest}" "rdf:value " at)
        if(at EQUAL -1)
            break()
        endif()
        string(SUBSTRING "${rest}" 0 ${at} head)
        math(EXPR value_at "${at} + 10")
        string(SUBSTRING "${rest}" ${value_at} -1 rest)
        string(FIND "${rest}" " " value_end)
        string(SUBSTRING "${rest}" ${value_end} -1 rest)
        math(EXPR value "${minimum} + ${index} * ${step}")
        string(APPEND result "${head}rdf:value ${value}")
        math(EXPR index "${index} + 1")
    endwhile()
    set(${out_var} "${result}${rest}" PARENT_SCOPE)
endfunction()

# The units:unit line for a parameter, from its line in UNITS ("ID units:NAME"
# or "ID symbol:LABEL"); empty for a parameter without a unit. Written with
# the placeholders of the statements around it.
function(unit_line name out_var)
    set(line "")
    foreach(entry IN LISTS unit_lines)
        if(entry MATCHES "^${name} units:([a-z]+)$")
            set(line "\tunits:unit units:${CMAKE_MATCH_1} @SEMICOLON@\n")
        elseif(entry MATCHES "^${name} symbol:(.+)$")
            set(symbol "${CMAKE_MATCH_1}")
            set(line "\tunits:unit @OPEN@\n\t\ta units:Unit @SEMICOLON@\n\t\trdfs:label \"${symbol}\" @SEMICOLON@\n\t\tunits:symbol \"${symbol}\" @SEMICOLON@\n\t\tunits:render \"%f ${symbol}\"\n\t@CLOSE@ @SEMICOLON@\n")
        endif()
    endforeach()
    set(${out_var} "${line}" PARENT_SCOPE)
endfunction()

# A parameter's statement with its unit after its range; one that has a
# unit already stays as it is.
function(with_unit statement out_var)
    string(REGEX MATCH "^plug:([A-Za-z0-9_]+)\n\ta lv2:Parameter" _ "${statement}")
    set(name "${CMAKE_MATCH_1}")
    unit_line("${name}" line)
    if(NOT line STREQUAL "" AND NOT statement MATCHES "units:unit")
        string(REPLACE "\trdfs:range atom:Float @SEMICOLON@\n" "\trdfs:range atom:Float @SEMICOLON@\n${line}" statement "${statement}")
    endif()
    set(${out_var} "${statement}" PARENT_SCOPE)
endfunction()

set(corrected "")
foreach(statement IN LISTS statements)
    if(statement MATCHES "^plug:[A-Za-z0-9_]+\n\ta lv2:Parameter")
        with_unit("${statement}" statement)
    endif()
    if(statement MATCHES "lv2:scalePoint")
        plain_scale_points("${statement}" statement)
    endif()
    list(APPEND corrected "${statement}")
endforeach()

list(JOIN corrected "\n\n" text)
string(REPLACE "@SEMICOLON@" ";" text "${text}")
string(REPLACE "@OPEN@" "[" text "${text}")
string(REPLACE "@CLOSE@" "]" text "${text}")

replace_lv2_ttl("${original}" "${text}")
