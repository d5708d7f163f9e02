# Writes the French man page of plumo-cli from the command list that the program prints, so
# the page never lags behind the commands.
#   cmake -DCLI=<plumo-cli> -DTEMPLATE=<plumo-cli.1.in> -DOUT=<plumo-cli.1> -DVERSION=<x.y.z>
#         -P PlumoManPage.cmake
execute_process(COMMAND ${CLI} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc
                ENCODING UTF-8)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "plumo-cli --help failed (${rc})")
endif()

# groff: a backslash is written \e, a line may not start with a dot or an apostrophe.
function(plumo_roff text out)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    if(text MATCHES "^[.']")
        set(text "\\&${text}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(COMMANDS "")
string(REPLACE "\n" ";" lines "${help}")
set(inCommands FALSE)
foreach(line IN LISTS lines)
    if(line MATCHES "^Commandes")
        set(inCommands TRUE)
    elseif(inCommands AND line MATCHES "^      (.*)$")
        plumo_roff("${CMAKE_MATCH_1}" summary)
        string(APPEND COMMANDS "${summary}\n")
    elseif(inCommands AND line MATCHES "^  ([^ ]+) ?(.*)$")
        set(name "${CMAKE_MATCH_1}")
        plumo_roff("${CMAKE_MATCH_2}" usage)
        plumo_roff("${name}" name)
        string(APPEND COMMANDS ".TP\n.BI \"${name} \" \"${usage}\"\n")
    endif()
endforeach()
if(COMMANDS STREQUAL "")
    message(FATAL_ERROR "no command found in the output of plumo-cli --help")
endif()
configure_file(${TEMPLATE} ${OUT} @ONLY)
