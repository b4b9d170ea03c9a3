# Installing the programs, and the Debian package made from that install
# (`cpack -G DEB` in the build folder).
#
# The programs go to bin/, everything they run with (translations, icons) to
# share/vr520x/; a program finds that folder relative to its own, so an
# installed tree works under any root. Roboto comes from the system's
# fonts-roboto-unhinted, which the package depends on.
include(GNUInstallDirs)

set(VR520X_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging/linux)
set(VR520X_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(VR520X_APP_ID org.vr520x.ProgrammingTool)
set(VR520X_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/vr520x)

# Where a program looks for its data, from its own folder.
file(RELATIVE_PATH VR520X_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/vr520x)
target_compile_definitions(vr520x_engine PRIVATE VR520X_DATA_FROM_BIN="${VR520X_DATA_FROM_BIN}")
target_compile_definitions(vr520x_app PRIVATE VR520X_SYSTEM_FONT_DIR="${ROBOTO_DIR}")
target_compile_definitions(vr520x-label PRIVATE VR520X_SYSTEM_FONT_DIR="${ROBOTO_DIR}")
# The window names its desktop entry, so that docks and Wayland show it as the
# launcher that started it.
target_compile_definitions(vr520x-tool PRIVATE VR520X_APP_ID="${VR520X_APP_ID}")

# --- the programs and their data ---------------------------------------------
install(TARGETS vr520x-tool vr520x-cli vr520x-label RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The modules loaded on demand: the audio conversion and the message preview.
# VR520X_MODULE_DIR, where the programs look for them, is this folder as seen
# from bin/.
install(TARGETS vr520x_ffmpeg vr520x_preview LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/vr520x)
# The compiler's notes (.comment, .note) go, as Debian strips them.
if(UNIX AND NOT APPLE AND CMAKE_OBJCOPY)
    set(installed_binaries
        ${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:vr520x-tool> ${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:vr520x-cli>
        ${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:vr520x-label>
        ${CMAKE_INSTALL_LIBDIR}/vr520x/$<TARGET_FILE_NAME:vr520x_ffmpeg>
        ${CMAKE_INSTALL_LIBDIR}/vr520x/$<TARGET_FILE_NAME:vr520x_preview>)
    install(CODE "
        foreach(file ${installed_binaries})
            execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${file}\" RESULT_VARIABLE rc)
            if(NOT rc EQUAL 0)
                message(FATAL_ERROR \"objcopy could not strip \${file}\")
            endif()
        endforeach()")
endif()
install(FILES ${QM_FILES} DESTINATION ${VR520X_INSTALL_DATADIR}/translations)
set(window_icons ${ICON_FILES})
list(FILTER window_icons EXCLUDE REGEX "icon_Zavrium\\.(48|64|128|256)\\.png$")
install(FILES ${window_icons} DESTINATION ${VR520X_INSTALL_DATADIR}/icons)

# --- the desktop ---------------------------------------------------------------
foreach(size 48 64 128 256)
    install(FILES ${CMAKE_BINARY_DIR}/bin/icons/icon_Zavrium.${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME vr520x-tool.png)
endforeach()
install(FILES ${VR520X_PACKAGING_DIR}/${VR520X_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${VR520X_PACKAGING_DIR}/${VR520X_APP_ID}.metainfo.xml
               ${VR520X_PACKAGING_OUT}/${VR520X_APP_ID}.metainfo.xml @ONLY)
install(FILES ${VR520X_PACKAGING_OUT}/${VR520X_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VR520X_PACKAGING_DIR}/vr520x-cli.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME vr520x-cli)
install(FILES ${VR520X_PACKAGING_DIR}/vr520x.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME vr520x)
# Access to the call box port for the user at the seat (and the group dialout).
install(FILES ${VR520X_PACKAGING_DIR}/60-vr520x.rules DESTINATION lib/udev/rules.d)

# --- manual pages and the changelog, compressed as Debian wants them ----------
configure_file(${VR520X_PACKAGING_DIR}/changelog.in ${VR520X_PACKAGING_OUT}/changelog @ONLY)
set(packaging_compressed "")
foreach(page vr520x-tool.1 vr520x-cli.1 vr520x-label.1)
    # The page's heading carries the version and the release date.
    configure_file(${VR520X_PACKAGING_DIR}/${page} ${VR520X_PACKAGING_OUT}/${page} @ONLY)
    add_custom_command(OUTPUT ${VR520X_PACKAGING_OUT}/${page}.gz
        COMMAND gzip -9nkf ${VR520X_PACKAGING_OUT}/${page}
        DEPENDS ${VR520X_PACKAGING_OUT}/${page}
        VERBATIM)
    list(APPEND packaging_compressed ${VR520X_PACKAGING_OUT}/${page}.gz)
    install(FILES ${VR520X_PACKAGING_OUT}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_command(OUTPUT ${VR520X_PACKAGING_OUT}/changelog.gz
    COMMAND gzip -9nkf ${VR520X_PACKAGING_OUT}/changelog
    DEPENDS ${VR520X_PACKAGING_OUT}/changelog
    VERBATIM)
list(APPEND packaging_compressed ${VR520X_PACKAGING_OUT}/changelog.gz)
add_custom_target(vr520x-packaging-files ALL DEPENDS ${packaging_compressed})
install(FILES ${VR520X_PACKAGING_OUT}/changelog.gz ${VR520X_PACKAGING_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vr520x)

# --- the Debian package ------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vr520x)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "VR520X Programming Tool maintainers <vr520x-tool@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "program VR520X call boxes over USB")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A desktop tool for the technician who provisions VR520X call boxes. With\n"
    "a call box connected over its USB-C cable, it reads the call box\n"
    "configuration and shows it for editing, deploys the edited settings back,\n"
    "converts and uploads the three spoken messages, updates the call box\n"
    "software and provisions call box after call box from one profile. The\n"
    "command line vr520x-cli does the same without a window. vr520x-label\n"
    "draws each box's label, with its name, serial and a QR code, as a PDF\n"
    "file or on a printer.\n"
    "\n"
    "A udev rule lets the user at the seat use the call box port without root\n"
    "rights.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries dpkg-shlibdeps finds: the font, what the message
# preview plays a WAV with, and the database drivers of the provisioning
# record, which Qt loads as plugins (SQLite always; PostgreSQL for a record
# shared between PCs). Both Qt versions play through GStreamer: its base
# plugins hold the player, the good ones the WAV parser and the sound output.
# Qt 5 takes its media back end from a plugin package; Qt 6 has it in
# libqt6multimedia6, which dpkg-shlibdeps finds.
if(VR520X_QT_MAJOR STREQUAL "5")
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-roboto-unhinted, libqt5multimedia5-plugins, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, libqt5sql5-sqlite")
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "bash-completion, libqt5sql5-psql")
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-roboto-unhinted, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, libqt6sql6-sqlite")
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "bash-completion, libqt6sql6-psql")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${VR520X_PACKAGING_DIR}/postinst ${VR520X_PACKAGING_DIR}/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The archives' times are the release date, whenever the package is made.
configure_file(${VR520X_PACKAGING_DIR}/cpack-options.cmake.in ${VR520X_PACKAGING_OUT}/cpack-options.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${VR520X_PACKAGING_OUT}/cpack-options.cmake)
include(CPack)
