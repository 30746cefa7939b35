# Corrects the ui.ttl that JUCE's LV2 helper writes (cmake -Dttl=FILE -P this).
#
# The helper lists ui:noUserResize among the UI's extension data whether or
# not the editor is resizable, and hosts that read it there (JUCE's own LV2
# host among them) keep the window at one size. The editor is resizable and
# says so with ui:resize: the stray entry goes.
#
# Running it twice changes nothing. Once JUCE's writer no longer lists
# ui:noUserResize for a resizable editor, it changes nothing and can go.

cmake_minimum_required(VERSION 3.22)

include("${CMAKE_CURRENT_LIST_DIR}/Lv2TtlFile.cmake")

read_lv2_ttl(original)

string(REPLACE "\t\tui:noUserResize ,\n" "" text "${original}")
if(text MATCHES "noUserResize")
    message(FATAL_ERROR "CorrectLv2UiTtl: ${ttl} still declares ui:noUserResize; JUCE's LV2 writer changed or the editor is not resizable")
endif()
if(NOT text MATCHES "lv2:optionalFeature[\t\n ]+ui:resize")
    message(FATAL_ERROR "CorrectLv2UiTtl: ${ttl} offers no ui:resize; the editor must be resizable")
endif()

replace_lv2_ttl("${original}" "${text}")
