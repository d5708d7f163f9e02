# Installing Plumo like any desktop program (cmake --install, the .deb of CPack): the two
# programs in bin/, the resources in share/plumo/, and the desktop entry, icons, AppStream
# file, MIME type, man page and bash completion in their freedesktop places.
include(GNUInstallDirs)
set(PLUMO_DESKTOP_SOURCE ${CMAKE_SOURCE_DIR}/resources/desktop)
set(PLUMO_APP_ID org.plumo.Plumo)
set(PLUMO_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/plumo)

# Icons drawn from the program's own icon: the hicolor sizes, and Plumo.png beside the
# program so that the shortcuts written from the build folder carry it too.
find_package(Qt6 REQUIRED COMPONENTS Svg)
add_executable(plumo-icons ${CMAKE_SOURCE_DIR}/tools/plumo-icons/main.cpp)
target_link_libraries(plumo-icons PRIVATE plumo_app Qt6::Gui Qt6::Svg)
set(PLUMO_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
add_custom_command(
    OUTPUT ${PLUMO_ICON_DIR}/plumo.svg ${PLUMO_BIN_DIR}/Plumo.png
    COMMAND plumo-icons ${PLUMO_ICON_DIR} ${PLUMO_BIN_DIR}/Plumo.png
    DEPENDS plumo-icons
    COMMENT "Drawing the program's icon files"
    VERBATIM)
add_custom_target(plumo_icons ALL DEPENDS ${PLUMO_ICON_DIR}/plumo.svg ${PLUMO_BIN_DIR}/Plumo.png)

# The man page of plumo-cli, from the commands it lists.
set(PLUMO_MAN_PAGE ${CMAKE_BINARY_DIR}/man/plumo-cli.1)
add_custom_command(
    OUTPUT ${PLUMO_MAN_PAGE}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:plumo-cli>
            -DTEMPLATE=${PLUMO_DESKTOP_SOURCE}/plumo-cli.1.in -DOUT=${PLUMO_MAN_PAGE}
            -DVERSION=${PROJECT_VERSION} -P ${CMAKE_SOURCE_DIR}/cmake/PlumoManPage.cmake
    DEPENDS plumo-cli ${PLUMO_DESKTOP_SOURCE}/plumo-cli.1.in
            ${CMAKE_SOURCE_DIR}/cmake/PlumoManPage.cmake
    COMMENT "Writing the man page of plumo-cli"
    VERBATIM)
add_custom_target(plumo_man ALL DEPENDS ${PLUMO_MAN_PAGE})

configure_file(${PLUMO_DESKTOP_SOURCE}/${PLUMO_APP_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/desktop/${PLUMO_APP_ID}.metainfo.xml @ONLY)

install(TARGETS Plumo plumo-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PLUMO_BIN_DIR}/Manual/Manual.zip DESTINATION ${PLUMO_SHARE_DIR}/Manual)
# The skins are whatever their source folder holds; none is fine.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/skins/ DESTINATION ${PLUMO_SHARE_DIR}/AppSkins
        OPTIONAL)
install(FILES ${PLUMO_ICON_DIR}/plumo.svg DESTINATION ${PLUMO_SHARE_DIR}/icons)
install(FILES ${PLUMO_ICON_DIR}/plumo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${PLUMO_ICON_DIR}/${size}x${size}/plumo.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PLUMO_DESKTOP_SOURCE}/${PLUMO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${PLUMO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PLUMO_DESKTOP_SOURCE}/plumo-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME plumo.xml)
install(FILES ${PLUMO_DESKTOP_SOURCE}/plumo-cli.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME plumo-cli)

# Debian wants the man page and the changelog compressed, and a copyright file.
find_program(GZIP_EXECUTABLE gzip REQUIRED)
set(PLUMO_DOC_DIR ${CMAKE_BINARY_DIR}/doc)
add_custom_command(
    OUTPUT ${PLUMO_MAN_PAGE}.gz ${PLUMO_DOC_DIR}/changelog.gz ${PLUMO_DOC_DIR}/Plumo.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PLUMO_DOC_DIR}
    COMMAND ${GZIP_EXECUTABLE} -9nkf ${PLUMO_MAN_PAGE}
    COMMAND ${CMAKE_COMMAND} -E copy ${PLUMO_DESKTOP_SOURCE}/Plumo.1 ${PLUMO_DOC_DIR}/Plumo.1
    COMMAND ${GZIP_EXECUTABLE} -9nf ${PLUMO_DOC_DIR}/Plumo.1
    COMMAND ${CMAKE_COMMAND} -E copy ${PLUMO_DESKTOP_SOURCE}/changelog ${PLUMO_DOC_DIR}/changelog
    COMMAND ${GZIP_EXECUTABLE} -9nf ${PLUMO_DOC_DIR}/changelog
    DEPENDS ${PLUMO_MAN_PAGE} ${PLUMO_DESKTOP_SOURCE}/changelog ${PLUMO_DESKTOP_SOURCE}/Plumo.1
    VERBATIM)
add_custom_target(plumo_docs ALL DEPENDS ${PLUMO_MAN_PAGE}.gz ${PLUMO_DOC_DIR}/changelog.gz
                                         ${PLUMO_DOC_DIR}/Plumo.1.gz)
install(FILES ${PLUMO_MAN_PAGE}.gz ${PLUMO_DOC_DIR}/Plumo.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PLUMO_DOC_DIR}/changelog.gz ${PLUMO_DESKTOP_SOURCE}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/plumo)

# The .deb: cpack -G DEB in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plumo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${PLUMO_PUBLISHER} <${PLUMO_SUPPORT_MAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "notebook manager with chapters and rich-text notes")
set(CPACK_PACKAGE_DESCRIPTION
    "Plumo keeps notebooks divided into chapters of rich-text notes, each note\nan ordinary RTF file. It offers a rich-text editor, printing, password\nprotection, ZIP backups with restore, full-text search and desk tools.\nThe interface speaks French.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PLUMO_WEB_SITE}")
# The Qt and libzip runtime packages, found from the programs' libraries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windowing plugins are loaded at run time, so no library names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
