# Fails when any of FILES (a list of executables) links a library whose file
# name matches PATTERN (a regular expression), as ldd lists them. WHAT names
# those libraries in the messages.
# Run: cmake -DFILES=<exe>[;<exe>...] -DPATTERN=<regex> -DWHAT=<words> -P check_not_linked.cmake
set(broken "")
foreach(file ${FILES})
    execute_process(COMMAND ldd ${file} OUTPUT_VARIABLE libraries RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "ldd could not read ${file}")
    endif()
    string(REGEX MATCHALL "${PATTERN}" found "${libraries}")
    if(found)
        list(REMOVE_DUPLICATES found)
        list(APPEND broken "${file}: ${found}")
    endif()
endforeach()
if(broken)
    list(JOIN broken "\n  " text)
    message(FATAL_ERROR "Linked against ${WHAT}:\n  ${text}")
endif()
message(STATUS "Not linked: ${WHAT}")
