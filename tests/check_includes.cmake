# Folders depend one way: protocol <- jobs <- engine (over config) <- demo <- ui
# <- config/page <- app, and the command line (cli) over the engine and demo. A
# file may include its own folder and the folders below it, never one above,
# and reaches another folder only by its name from the source root ("engine/x.h",
# not "../engine/x.h"). The call box simulator (sim/) brings its own framing, so
# it includes none of the tool's code; of the product, only the demo call box
# (demo/) may include it, by its folder. The targets enforce the same order at
# build time; this is the second guard, and the one that also reads files no
# target lists.
# Run: cmake -DSOURCE_DIR=<project> -P check_includes.cmake
cmake_policy(SET CMP0057 NEW)
set(allowed_protocol "protocol")
set(allowed_jobs "protocol;jobs")
set(allowed_config "config")
set(allowed_engine "protocol;jobs;config;engine")
set(allowed_demo "protocol;jobs;config;engine;demo")
set(allowed_ui "protocol;jobs;config;engine;ui")
set(allowed_config/page "protocol;jobs;config;engine;ui;config/page")
set(allowed_app "protocol;jobs;config;engine;demo;ui;config/page;app")
set(allowed_cli "protocol;jobs;config;engine;demo;cli")
set(allowed_sim "sim")
set(project_folders "protocol;jobs;config;engine;demo;ui;config/page;app;cli;sim")
# The one product file that may include the simulator.
set(sim_users "demo/democallbox.cpp")

set(broken "")
foreach(folder ${project_folders})
    file(GLOB sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(source ${sources})
        get_filename_component(name ${source} NAME)
        set(allowed "${allowed_${folder}}")
        if("${folder}/${name}" IN_LIST sim_users)
            list(APPEND allowed "sim")
        endif()
        file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line ${lines})
            # The simulator's headers are only ever reached through their folder.
            if(line MATCHES "\"callboxsim[a-z_]*\\.h\"" AND NOT folder STREQUAL "sim")
                list(APPEND broken "${folder}/${name}: ${line} (include it as \"sim/...\")")
                continue()
            endif()
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" path "${line}")
            if(NOT path MATCHES "/")
                continue() # its own folder, or a generated form header
            endif()
            get_filename_component(included ${path} DIRECTORY)
            if(NOT included IN_LIST project_folders)
                list(APPEND broken "${folder}/${name}: ${line} (not a folder of the source root)")
            elseif(NOT included IN_LIST allowed)
                list(APPEND broken "${folder}/${name}: ${line}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(broken)
    list(JOIN broken "\n  " text)
    message(FATAL_ERROR "Includes against the folder order:\n  ${text}")
endif()
message(STATUS "Includes follow the folder order")
