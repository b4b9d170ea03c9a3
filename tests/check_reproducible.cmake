# Builds the Debian package twice from this source tree, in two build folders
# of different paths, with nothing set by the builder, and compares the two:
# one commit gives one package, byte for byte.
# Run: cmake -DSOURCE_DIR=<source> -DWORK_DIR=<folder> -DGENERATOR=<generator> -DQT_MAJOR=<5|6> -DCPACK=<cpack> -P check_reproducible.cmake
cmake_minimum_required(VERSION 3.21)

file(REMOVE_RECURSE ${WORK_DIR})
set(hashes "")
foreach(folder a second-folder)
    set(build ${WORK_DIR}/${folder})
    string(TIMESTAMP t0 "%s")
    # The tests are left out: the package is built from the programs alone.
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=SOURCE_DATE_EPOCH
                ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build} -G ${GENERATOR} -DCMAKE_BUILD_TYPE=Release
                -DVR520X_QT_MAJOR=${QT_MAJOR} -DVR520X_TESTS=OFF
        COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET TIMEOUT 300)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} -j6
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 1200)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "the build in ${build} failed (${rc}):\n${out}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=SOURCE_DATE_EPOCH
                ${CPACK} -G DEB -B ${build}/deb --config ${build}/CPackConfig.cmake
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 300)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "cpack in ${build} failed (${rc}):\n${out}")
    endif()
    file(GLOB deb ${build}/deb/*.deb)
    file(SHA256 ${deb} hash)
    string(TIMESTAMP t1 "%s")
    math(EXPR seconds "${t1} - ${t0}")
    message(STATUS "${deb}: sha256 ${hash} (${seconds} s)")
    list(APPEND hashes ${hash})
    list(APPEND debs ${deb})
endforeach()

list(GET hashes 0 first)
list(GET hashes 1 second)
if(NOT first STREQUAL second)
    # Say where they differ: the control files and every file of the
    # unpacked packages, by hash.
    set(differ "")
    foreach(side 0 1)
        list(GET debs ${side} deb)
        execute_process(COMMAND dpkg-deb -R ${deb} ${WORK_DIR}/unpacked${side})
        file(GLOB_RECURSE files${side} RELATIVE ${WORK_DIR}/unpacked${side} ${WORK_DIR}/unpacked${side}/*)
    endforeach()
    foreach(file ${files0})
        file(SHA256 ${WORK_DIR}/unpacked0/${file} h0)
        if(EXISTS ${WORK_DIR}/unpacked1/${file})
            file(SHA256 ${WORK_DIR}/unpacked1/${file} h1)
        else()
            set(h1 missing)
        endif()
        if(NOT h0 STREQUAL h1)
            list(APPEND differ ${file})
        endif()
    endforeach()
    message(FATAL_ERROR "two builds of one tree give two packages: ${first} and ${second}; "
                        "files that differ: ${differ} (else the archives' metadata)")
endif()
message(STATUS "both builds give the same package")
