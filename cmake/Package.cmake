# The Debian package: `cmake --build build --target package` writes
# build/quindle_<version>_amd64.deb with CPack's DEB generator. The program, its desktop
# entry, metainfo, icons and manual page come from the install rules of app/; this file adds
# the package's copyright and changelog and describes the package.
if(NOT TARGET quindle)
    return()
endif()
find_program(QUINDLE_DPKG dpkg)
if(NOT QUINDLE_DPKG)
    message(STATUS "dpkg not found: no Debian package")
    return()
endif()
execute_process(COMMAND ${QUINDLE_DPKG} --print-architecture
    OUTPUT_VARIABLE QUINDLE_DEB_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
# The package file, named as Debian names packages (the package test reads it).
set(QUINDLE_DEB
    ${CMAKE_BINARY_DIR}/quindle_${QUINDLE_PACKAGE_VERSION}_${QUINDLE_DEB_ARCHITECTURE}.deb)

include(GNUInstallDirs)
set(QUINDLE_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/quindle)

# A native package (no Debian revision) ships its changelog as changelog.gz, compressed
# without a time stamp so that the package is the same from build to build.
set(changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${changelog_gz}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/changelog
        ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog
    COMMAND gzip -9nf ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
    COMMENT "Compressing the changelog"
    VERBATIM)
add_custom_target(quindle_changelog ALL DEPENDS ${changelog_gz})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${changelog_gz}
    DESTINATION ${QUINDLE_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quindle)
set(CPACK_PACKAGE_VERSION ${QUINDLE_PACKAGE_VERSION})
set(CPACK_PACKAGE_VENDOR "Quindle developers")
set(CPACK_PACKAGE_CONTACT "Quindle developers <dev@quindle.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "game of checkers against the computer or another person")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${QUINDLE_DEB_ARCHITECTURE})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quindle developers <dev@quindle.invalid>")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Wayland platform plugin, so that the game runs natively in a Wayland session.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
# Qt's own translations, for the texts of Qt's classes (the game's own texts are built in).
set(CPACK_DEBIAN_PACKAGE_SUGGESTS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/packaging/description)

# The same bytes from every build of a commit, whatever the builder's folder, umask, time zone,
# locale and clock: the staging tree's folder modes and the archives' file times are fixed
# before CPack archives it (cmake/PackageStaging.cmake), the ar members' modes after
# (cmake/PackageMembers.cmake).
set(CPACK_QUINDLE_SOURCE_DATE_EPOCH ${QUINDLE_SOURCE_DATE_EPOCH})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageStaging.cmake)
set(CPACK_QUINDLE_AR ${CMAKE_AR})
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageMembers.cmake)

include(CPack)
