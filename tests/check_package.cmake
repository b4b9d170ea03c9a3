# Builds the Debian package from this build folder and checks it as a user
# meets it: lintian finds no error and no unhardened or unstripped program,
# the dates it carries agree, its post-install script wakes only the call box,
# the desktop entry and the AppStream metainfo are valid, the window names
# that entry, and both programs run from the unpacked package with a
# home folder of their own, find their data in the install data folder and
# write only to the user's folders.
# Run: cmake -DBUILD_DIR=<build> -DCPACK=<cpack> -DVERSION=<version> -DHARDENED=<ON|OFF> [-DDRIVER=<demodriver.so>]
#      -P check_package.cmake
cmake_minimum_required(VERSION 3.21)

set(work ${BUILD_DIR}/package-check)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work}/home)
set(failures "")

macro(fail text)
    message(SEND_ERROR "${text}")
    list(APPEND failures "${text}")
endmacro()

# Runs a command; its exit code, standard output and standard error land in
# <prefix>_rc, <prefix>_out and <prefix>_err.
macro(run prefix)
    execute_process(COMMAND ${ARGN}
        RESULT_VARIABLE ${prefix}_rc OUTPUT_VARIABLE ${prefix}_out ERROR_VARIABLE ${prefix}_err TIMEOUT 300)
endmacro()

function(elapsed_since start label)
    string(TIMESTAMP now "%s")
    math(EXPR seconds "${now} - ${start}")
    message(STATUS "${label}: ${seconds} s")
endfunction()

# --- the package ---------------------------------------------------------------
string(TIMESTAMP t0 "%s")
run(cpack ${CPACK} -G DEB -B ${work}/deb --config ${BUILD_DIR}/CPackConfig.cmake)
elapsed_since(${t0} "cpack")
if(NOT cpack_rc EQUAL 0)
    message(FATAL_ERROR "cpack failed (${cpack_rc}):\n${cpack_out}\n${cpack_err}")
endif()
file(GLOB debs ${work}/deb/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package, found: ${debs}")
endif()
get_filename_component(deb_name ${debs} NAME)
if(NOT deb_name MATCHES "^vr520x_${VERSION}_[a-z0-9]+\\.deb$")
    fail("package named ${deb_name}, not vr520x_${VERSION}_<arch>.deb")
endif()
file(SIZE ${debs} deb_size)
message(STATUS "${deb_name}: ${deb_size} bytes")

# What it holds and what it depends on.
run(contents dpkg-deb -c ${debs})
foreach(path
        ./usr/bin/vr520x-tool ./usr/bin/vr520x-cli ./usr/bin/vr520x-label
        ./usr/share/vr520x/translations/i18n_fr.qm ./usr/share/vr520x/icons/icon_Home.24.png
        ./usr/share/applications/org.vr520x.ProgrammingTool.desktop
        ./usr/share/metainfo/org.vr520x.ProgrammingTool.metainfo.xml
        ./usr/share/icons/hicolor/256x256/apps/vr520x-tool.png ./usr/share/icons/hicolor/48x48/apps/vr520x-tool.png
        ./usr/share/man/man1/vr520x-tool.1.gz ./usr/share/man/man1/vr520x-cli.1.gz ./usr/share/man/man1/vr520x-label.1.gz
        ./usr/share/bash-completion/completions/vr520x-cli
        ./usr/lib/udev/rules.d/60-vr520x.rules
        ./usr/share/doc/vr520x/copyright ./usr/share/doc/vr520x/changelog.gz)
    string(FIND "${contents_out}" " ${path}\n" at)
    if(at EQUAL -1)
        fail("the package lacks ${path}")
    endif()
endforeach()
if(contents_out MATCHES "\\.ttf")
    fail("the package carries a font of its own; Roboto comes from fonts-roboto-unhinted")
endif()
run(depends dpkg-deb -f ${debs} Depends)
if(NOT depends_out MATCHES "fonts-roboto-unhinted" OR NOT depends_out MATCHES "libqt(5core5a|6core6)")
    fail("Depends lacks the font or the libraries dpkg-shlibdeps finds: ${depends_out}")
endif()
# A message preview plays a WAV through GStreamer: the player element is in
# the base plugins, the WAV parser and the sound output in the good ones.
foreach(player gstreamer1.0-plugins-base gstreamer1.0-plugins-good)
    if(NOT depends_out MATCHES "(^|, )${player}(,|$| )")
        fail("Depends lacks ${player}, which a message preview plays with: ${depends_out}")
    endif()
endforeach()
run(section dpkg-deb -f ${debs} Section)
if(NOT section_out STREQUAL "electronics\n")
    fail("Section is ${section_out}, not electronics")
endif()

# lintian, pedantic: no error, and the programs are hardened and stripped as
# Debian builds them. Its other findings are shown, not failed on.
string(TIMESTAMP t0 "%s")
run(lintian lintian -I --pedantic --fail-on error --tag-display-limit 0 ${debs})
elapsed_since(${t0} "lintian")
message(STATUS "lintian:\n${lintian_out}${lintian_err}")
if(NOT lintian_rc EQUAL 0)
    fail("lintian reports errors (${lintian_rc})")
endif()
# A sanitizer build goes without Debian's hardening, which would hide
# the sanitizers' own checks.
set(tags "binary-has-unneeded-section")
if(HARDENED)
    list(APPEND tags "hardening-[a-z-]+")
else()
    message(STATUS "not a hardened build: hardening tags are not checked")
endif()
foreach(tag ${tags})
    if(lintian_out MATCHES "[A-Z]: vr520x[^\n]*: (${tag})")
        fail("lintian: ${CMAKE_MATCH_1}")
    endif()
endforeach()

# --- unpacked --------------------------------------------------------------------
set(root ${work}/root)
run(unpack dpkg-deb -x ${debs} ${root})
if(NOT unpack_rc EQUAL 0)
    message(FATAL_ERROR "dpkg-deb -x failed: ${unpack_err}")
endif()

run(desktop desktop-file-validate ${root}/usr/share/applications/org.vr520x.ProgrammingTool.desktop)
if(NOT desktop_rc EQUAL 0 OR NOT "${desktop_out}${desktop_err}" STREQUAL "")
    fail("desktop-file-validate: ${desktop_out}${desktop_err}")
endif()
run(appstream appstreamcli validate --no-net ${root}/usr/share/metainfo/org.vr520x.ProgrammingTool.metainfo.xml)
if(NOT appstream_rc EQUAL 0)
    fail("appstreamcli validate: ${appstream_out}${appstream_err}")
endif()

# One release date throughout: the archive's file times, both manual pages'
# headings (with the version), the metainfo release and the changelog.
run(listing ${CMAKE_COMMAND} -E env TZ=UTC dpkg-deb -c ${debs})
string(REGEX MATCH " ([0-9]+-[0-9]+-[0-9]+) [0-9:]+ \\./usr/bin/vr520x-cli\n" _ "${listing_out}")
set(archive_date "${CMAKE_MATCH_1}")
set(dates "archive ${archive_date}")
foreach(page vr520x-tool vr520x-cli)
    run(page gzip -dc ${root}/usr/share/man/man1/${page}.1.gz)
    string(REGEX MATCH "^\\.TH [^ ]+ 1 \"([^\"]*)\" \"vr520x ([^\"]*)\"" _ "${page_out}")
    if(NOT CMAKE_MATCH_2 STREQUAL VERSION)
        fail("the heading of ${page}(1) gives version '${CMAKE_MATCH_2}', not ${VERSION}")
    endif()
    list(APPEND dates "${page}(1) ${CMAKE_MATCH_1}")
endforeach()
file(READ ${root}/usr/share/metainfo/org.vr520x.ProgrammingTool.metainfo.xml metainfo)
string(REGEX MATCH "<release version=\"${VERSION}\" date=\"([^\"]*)\"" _ "${metainfo}")
list(APPEND dates "metainfo ${CMAKE_MATCH_1}")
run(changelog gzip -dc ${root}/usr/share/doc/vr520x/changelog.gz)
string(REGEX MATCH "\n -- [^\n]*>  ([^\n]*)" _ "${changelog_out}")
run(changelog_date ${CMAKE_COMMAND} -E env TZ=UTC date -d "${CMAKE_MATCH_1}" +%Y-%m-%d)
string(STRIP "${changelog_date_out}" changelog_date)
list(APPEND dates "changelog ${changelog_date}")
foreach(entry ${dates})
    if(NOT archive_date MATCHES "^[0-9]" OR NOT entry MATCHES " ${archive_date}$")
        fail("the package's dates disagree: ${dates}")
        break()
    endif()
endforeach()

# The post-install script wakes the call box alone: every device it triggers
# is one found by the call box's vendor and product, or lies below one.
run(control dpkg-deb -e ${debs} ${work}/control)
file(READ ${work}/control/postinst postinst)
string(REPLACE "\\\n" " " postinst "${postinst}")
string(REGEX MATCHALL "udevadm trigger[^\n;)]*" triggers "${postinst}")
if(triggers STREQUAL "")
    fail("the post-install script triggers nothing: a call box already connected keeps its old rights")
endif()
foreach(trigger ${triggers})
    string(REGEX MATCHALL "--attr-match=[A-Za-z]+=[^ ]+" matches "${trigger}")
    if(trigger MATCHES "--parent-match=")
        if(NOT postinst MATCHES "--dry-run")
            fail("the post-install script triggers below devices it did not find: ${trigger}")
        endif()
    elseif(NOT trigger MATCHES "--dry-run"
           OR NOT matches STREQUAL "--attr-match=idVendor=0483;--attr-match=idProduct=5710")
        fail("the post-install script triggers more than the call box: ${trigger}")
    endif()
endforeach()

# The rule grants the port to the user at the seat, keeps modem managers
# away, and the group dialout as a fallback.
file(READ ${root}/usr/lib/udev/rules.d/60-vr520x.rules rule)
foreach(part [[ATTRS{idVendor}=="0483"]] [[ATTRS{idProduct}=="5710"]] [[TAG+="uaccess"]]
        [[ENV{ID_MM_DEVICE_IGNORE}="1"]] [[GROUP="dialout"]] [[MODE="0660"]])
    string(FIND "${rule}" "${part}" at)
    if(at EQUAL -1)
        fail("the udev rule lacks ${part}")
    endif()
endforeach()

# The shell completes the command line's commands, options, message kinds,
# languages and files.
run(completion bash ${CMAKE_CURRENT_LIST_DIR}/check_completion.bash
    ${root}/usr/share/bash-completion/completions/vr520x-cli)
if(NOT completion_rc EQUAL 0)
    fail("the bash completion:\n${completion_out}${completion_err}")
endif()

# The programs, as a user starts them: a home of their own, no other XDG
# folders, no display.
set(home ${work}/home)
set(user_env ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME --unset=XDG_CACHE_HOME --unset=XDG_CONFIG_HOME
    --unset=DISPLAY --unset=WAYLAND_DISPLAY HOME=${home} ASAN_OPTIONS=detect_leaks=0)
file(GLOB_RECURSE bin_before LIST_DIRECTORIES true ${root}/usr/bin/*)

run(version ${user_env} ${root}/usr/bin/vr520x-cli --version)
if(NOT version_rc EQUAL 0 OR NOT version_out STREQUAL "vr520x-cli ${VERSION}\n")
    fail("vr520x-cli --version: ${version_rc} ${version_out}${version_err}")
endif()
run(help ${user_env} ${root}/usr/bin/vr520x-tool --help)
if(NOT help_rc EQUAL 0 OR NOT help_out MATCHES "--demo")
    fail("vr520x-tool --help: ${help_rc} ${help_out}${help_err}")
endif()

# A read of the simulated call box: its log under the home folder.
run(read ${user_env} ${root}/usr/bin/vr520x-cli --demo --json read)
if(NOT read_rc EQUAL 0 OR NOT read_out MATCHES "\"result\":\"ok\"")
    fail("vr520x-cli --demo read: ${read_rc}\n${read_out}${read_err}")
endif()
file(GLOB logs ${home}/.local/share/vr520x/log/app_*.log)
if(logs STREQUAL "")
    fail("no log under ${home}/.local/share/vr520x/log")
else()
    file(READ "${logs}" log)
    if(NOT log MATCHES "end read cfg success")
        fail("the log holds no read: ${log}")
    endif()
endif()

# A label from the installed label program: the system's Roboto, no display.
file(WRITE ${work}/label-request.json [[{"action":"pdf","width":62,"height":29,"printer":"","copies":1,"serial":"SN1","name":"Lobby 01","software":"vr2.1.08","date":"2027-01-02","qr":"VR520X;SN:SN1;NAME:Lobby 01"}]])
execute_process(COMMAND ${user_env} ${root}/usr/bin/vr520x-label INPUT_FILE ${work}/label-request.json
                OUTPUT_FILE ${work}/label.pdf RESULT_VARIABLE label_rc ERROR_VARIABLE label_err TIMEOUT 300)
file(READ ${work}/label.pdf label_head LIMIT 5 HEX)
if(NOT label_rc EQUAL 0 OR NOT label_head STREQUAL "255044462d") # %PDF-
    fail("the installed vr520x-label made no label: ${label_rc}\n${label_err}")
endif()

# The window, driven from inside: it takes French from the install data
# folder, draws its icons from there and Roboto from the system.
if(DRIVER AND EXISTS ${DRIVER})
    run(window ${user_env} QT_QPA_PLATFORM=offscreen LD_PRELOAD=${DRIVER} VR520X_DRIVE=french
        ${root}/usr/bin/vr520x-tool --demo)
    set(said "${window_out}${window_err}")
    if(NOT window_rc EQUAL 0 OR NOT said MATCHES "driver: title [^\n]*Outil de programmation VR520X")
        fail("the installed window did not switch to French: ${window_rc}\n${said}")
    endif()
    # Docks and Wayland show the window as its launcher: it names the
    # desktop entry the package installs, whose StartupWMClass is the class
    # X11 gives the window.
    string(REGEX MATCH "driver: desktop entry ([^\n]*)" _ "${said}")
    set(entry "${root}/usr/share/applications/${CMAKE_MATCH_1}.desktop")
    string(REGEX MATCH "driver: window class ([^\n]*)" _ "${said}")
    set(window_class "${CMAKE_MATCH_1}")
    if(NOT EXISTS "${entry}" OR IS_DIRECTORY "${entry}")
        fail("the window names a desktop entry the package does not install: ${entry}")
    else()
        file(STRINGS "${entry}" wm_class REGEX "^StartupWMClass=")
        if(window_class STREQUAL "" OR NOT wm_class STREQUAL "StartupWMClass=${window_class}")
            fail("the desktop entry's ${wm_class} is not the window's class '${window_class}'")
        endif()
    endif()
    foreach(complaint "Load language failed" "icon file do not exist" "font file does not exist" "driver: unexpected box")
        string(FIND "${said}" "${complaint}" at)
        if(NOT at EQUAL -1)
            fail("the installed window says \"${complaint}\":\n${said}")
        endif()
    endforeach()
    # Play on a message card: the installed preview module plays a WAV with
    # the media back end the package depends on, and the preview ends.
    run(play ${user_env} QT_QPA_PLATFORM=offscreen LD_PRELOAD=${DRIVER} VR520X_DRIVE=play
        ${root}/usr/bin/vr520x-tool --demo)
    set(said "${play_out}${play_err}")
    if(NOT play_rc EQUAL 0 OR NOT said MATCHES "driver: playing" OR NOT said MATCHES "driver: played")
        string(REGEX MATCH "driver: play-failed: [^\n]*" why "${said}")
        fail("the installed tool did not play a message: ${play_rc} ${why}\n${said}")
    endif()
endif()

# Nothing was written beside the executables.
file(GLOB_RECURSE bin_after LIST_DIRECTORIES true ${root}/usr/bin/*)
if(NOT bin_after STREQUAL bin_before)
    fail("written beside the executables: ${bin_after}")
endif()

if(failures)
    list(LENGTH failures n)
    message(FATAL_ERROR "${n} check(s) of the package failed")
endif()
message(STATUS "the package passes")
