# The game for the browser. The build makes web/ in the build folder: a page that any static
# web server serves, with the program. `cmake --build --preset wasm --target package` writes
#   quindle-<version>-web.zip    the folder quindle-<version>-web/: the page (index.html), its
#                                script, Qt's loader, the program (quindle.js, quindle.wasm,
#                                the wasm also as .gz and .br for servers that send
#                                precompressed files), the icon and the licenses
# Nothing in it comes from outside Debian: Qt is the one made from Debian's sources with
# Debian's emscripten, whose C and C++ libraries are linked in.
if(NOT TARGET quindle)
    return()
endif()

set(QUINDLE_WEB_NAME quindle-${QUINDLE_VERSION}-web)
set(QUINDLE_WEB_ZIP ${CMAKE_BINARY_DIR}/${QUINDLE_WEB_NAME}.zip)
set(QUINDLE_WEB_DIR ${CMAKE_BINARY_DIR}/web)
set(web_source ${PROJECT_SOURCE_DIR}/app/web)

set(QUINDLE_TITLE "Quindle v${QUINDLE_VERSION}")
configure_file(${web_source}/index.html.in ${QUINDLE_WEB_DIR}/index.html @ONLY)
set(program_dir $<TARGET_FILE_DIR:quindle>)
set(licenses ${QUINDLE_WEB_DIR}/licenses)
add_custom_command(OUTPUT ${QUINDLE_WEB_DIR}/quindle.wasm
    COMMAND ${CMAKE_COMMAND} -E copy ${program_dir}/quindle.js ${program_dir}/quindle.wasm
        ${program_dir}/qtloader.js ${web_source}/page.js ${QUINDLE_WEB_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy
        ${PROJECT_SOURCE_DIR}/app/icons/hicolor/64x64/apps/org.quindle.Quindle.png
        ${QUINDLE_WEB_DIR}/quindle.png
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${QUINDLE_WEB_DIR}/LICENSE.txt
    # Qt (Debian's account of the sources it was made from, with the LGPL and the GPL it
    # names) and emscripten's libraries.
    COMMAND ${CMAKE_COMMAND} -E make_directory ${licenses}
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/libqt6core6/copyright ${licenses}/Qt.txt
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/common-licenses/LGPL-3 ${licenses}/LGPL-3.txt
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/common-licenses/GPL-3 ${licenses}/GPL-3.txt
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/emscripten/copyright
        ${licenses}/emscripten.txt
    DEPENDS quindle ${web_source}/page.js
    COMMENT "Putting the program into the page's folder web/"
    VERBATIM)
add_custom_target(quindle_page ALL DEPENDS ${QUINDLE_WEB_DIR}/quindle.wasm)

# The precompressed copies only for the download: brotli's best takes most of a minute.
find_program(QUINDLE_BROTLI brotli)
if(NOT QUINDLE_BROTLI)
    quindle_skip("the page's download" "brotli not found")
    return()
endif()
set(stage_root ${CMAKE_BINARY_DIR}/web-package)
set(stage ${stage_root}/${QUINDLE_WEB_NAME})
add_custom_target(package
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage_root}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${QUINDLE_WEB_DIR} ${stage}
    COMMAND gzip -9nkf ${stage}/quindle.wasm
    COMMAND ${QUINDLE_BROTLI} -kf -q 11 ${stage}/quindle.wasm
    COMMAND ${CMAKE_COMMAND} -E chdir ${stage_root}
        ${CMAKE_COMMAND} -E tar cf ${QUINDLE_WEB_ZIP} --format=zip
            "--mtime=${QUINDLE_RELEASE_DATE} 00:00:00 UTC" ${QUINDLE_WEB_NAME}
    DEPENDS quindle_page
    COMMENT "Making ${QUINDLE_WEB_NAME}.zip"
    VERBATIM)
