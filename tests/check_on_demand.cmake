# Fails when any of FILES (a list of executables) links a library that only
# a module loaded on demand may bring: FFmpeg (the audio converter) or Qt
# Multimedia (the message preview). Linked, they would be mapped at every
# start, as ldd lists them.
# Run: cmake -DFILES=<exe>[;<exe>...] -P check_on_demand.cmake
set(broken "")
foreach(file ${FILES})
    execute_process(COMMAND ldd ${file} OUTPUT_VARIABLE libraries RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "ldd could not read ${file}")
    endif()
    string(REGEX MATCHALL "lib(avformat|avcodec|avutil|swresample|Qt[56]Multimedia[A-Za-z]*)\\.so[.0-9]*" found "${libraries}")
    if(found)
        list(REMOVE_DUPLICATES found)
        list(APPEND broken "${file}: ${found}")
    endif()
endforeach()
if(broken)
    list(JOIN broken "\n  " text)
    message(FATAL_ERROR "Linked against what a module loads on demand:\n  ${text}")
endif()
message(STATUS "Neither FFmpeg nor Qt Multimedia linked")
