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

# --- the programs and their data ---------------------------------------------
install(TARGETS vr520x-tool vr520x-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The modules loaded on demand: the audio conversion and the message preview.
# VR520X_MODULE_DIR, where the programs look for them, is this folder as seen
# from bin/.
install(TARGETS vr520x_ffmpeg vr520x_preview LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/vr520x)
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
# Access to the call box port for the user at the seat (and the group dialout).
install(FILES ${VR520X_PACKAGING_DIR}/60-vr520x.rules DESTINATION lib/udev/rules.d)

# --- manual pages and the changelog, compressed as Debian wants them ----------
configure_file(${VR520X_PACKAGING_DIR}/changelog.in ${VR520X_PACKAGING_OUT}/changelog @ONLY)
set(packaging_compressed "")
foreach(page vr520x-tool.1 vr520x-cli.1)
    add_custom_command(OUTPUT ${VR520X_PACKAGING_OUT}/${page}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${VR520X_PACKAGING_DIR}/${page} ${VR520X_PACKAGING_OUT}/${page}
        COMMAND gzip -9nf ${VR520X_PACKAGING_OUT}/${page}
        DEPENDS ${VR520X_PACKAGING_DIR}/${page}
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
    "command line vr520x-cli does the same without a window.\n"
    "\n"
    "A udev rule lets the user at the seat use the call box port without root\n"
    "rights.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries dpkg-shlibdeps finds: the font, the playback of
# message previews (Qt 5 takes its media back end from a plugin package) and
# the database drivers of the provisioning record, which Qt loads as plugins
# (SQLite always; PostgreSQL for a record shared between PCs).
if(VR520X_QT_MAJOR STREQUAL "5")
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-roboto-unhinted, libqt5multimedia5-plugins, libqt5sql5-sqlite")
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-plugins-good, libqt5sql5-psql")
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-roboto-unhinted, libqt6sql6-sqlite")
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-plugins-good, libqt6sql6-psql")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${VR520X_PACKAGING_DIR}/postinst ${VR520X_PACKAGING_DIR}/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
