# The Windows downloads: `cmake --build --preset mingw --target package` writes
#   quindle-<version>-win64.zip      a portable folder: the program, the DLLs and plugins it
#                                    loads, the licenses and a short read-me
#   quindle-<version>-setup.exe      an installer of the same folder, made with NSIS
# The folder is the install tree (cmake --install), stripped. Nothing in it comes from
# outside Debian: Qt is the one made from Debian's sources, the runtime DLLs are MinGW-w64's.
if(NOT TARGET quindle)
    return()
endif()

set(QUINDLE_WINDOWS_NAME quindle-${QUINDLE_VERSION}-win64)
set(QUINDLE_WINDOWS_ZIP ${CMAKE_BINARY_DIR}/${QUINDLE_WINDOWS_NAME}.zip)
set(QUINDLE_WINDOWS_SETUP ${CMAKE_BINARY_DIR}/quindle-${QUINDLE_VERSION}-setup.exe)

# The program beside Qt's DLLs and MinGW's, the plugins in the folders Qt looks in: the
# platform (Windows') and the native style.
install(TARGETS quindle RUNTIME DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
    ${QUINDLE_WINDOWS_RUNTIME_DLLS} DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)

# The licenses: the game's, and those of what it ships: Qt (Debian's account of the sources
# it was made from, with the LGPL and the GPL it names) and MinGW-w64's runtime.
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt.in README.txt @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES /usr/share/doc/libqt6core6/copyright DESTINATION licenses RENAME Qt.txt)
install(FILES /usr/share/common-licenses/LGPL-3 DESTINATION licenses RENAME LGPL-3.txt)
install(FILES /usr/share/common-licenses/GPL-3 DESTINATION licenses RENAME GPL-3.txt)
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright DESTINATION licenses
    RENAME MinGW-w64-runtime.txt)

# install(TARGETS) strips the program with --strip; the DLLs are stripped here.
install(CODE "set(quindle_strip \"${CMAKE_STRIP}\")")
install(CODE [[
    if(CMAKE_INSTALL_DO_STRIP)
        file(GLOB_RECURSE dlls "${CMAKE_INSTALL_PREFIX}/*.dll")
        foreach(dll IN LISTS dlls)
            execute_process(COMMAND "${quindle_strip}" --strip-unneeded "${dll}"
                COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()
]])

find_program(QUINDLE_MAKENSIS makensis)
find_program(QUINDLE_ZIP zip)
if(NOT QUINDLE_MAKENSIS OR NOT QUINDLE_ZIP)
    quindle_skip("the Windows downloads" "NSIS (makensis) or Info-ZIP's zip not found")
    return()
endif()

set(stage_root ${CMAKE_BINARY_DIR}/windows-package)
set(stage ${stage_root}/${QUINDLE_WINDOWS_NAME})
add_custom_target(package
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage_root}
    COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${stage} --strip
    COMMAND sh ${PROJECT_SOURCE_DIR}/packaging/windows/zip.sh ${stage} ${QUINDLE_WINDOWS_ZIP}
        ${QUINDLE_SOURCE_DATE_EPOCH}
    COMMAND ${CMAKE_COMMAND} -DSTAGE=${stage} -DOUTPUT=${stage_root}/uninstall-files.nsh
        -P ${PROJECT_SOURCE_DIR}/packaging/windows/UninstallList.cmake
    COMMAND ${QUINDLE_MAKENSIS} -V2 -INPUTCHARSET UTF8
        -DVERSION=${QUINDLE_VERSION} -DFILE_VERSION=${QUINDLE_FILE_VERSION}
        -DSTAGE=${stage} -DUNINSTALL_FILES=${stage_root}/uninstall-files.nsh
        -DICON=${PROJECT_SOURCE_DIR}/app/icons/quindle.ico
        -DOUTFILE=${QUINDLE_WINDOWS_SETUP}
        ${PROJECT_SOURCE_DIR}/packaging/windows/quindle.nsi
    DEPENDS quindle
    COMMENT "Making ${QUINDLE_WINDOWS_NAME}.zip and quindle-${QUINDLE_VERSION}-setup.exe"
    VERBATIM)
