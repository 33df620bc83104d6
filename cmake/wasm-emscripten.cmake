# Builds for the browser (WebAssembly) with Debian's emscripten and Qt for the browser:
#   cmake -S . -B build-wasm -DCMAKE_TOOLCHAIN_FILE=cmake/wasm-emscripten.cmake
# Qt for the browser is made from Debian's sources by scripts/build-qt-wasm.sh and kept outside
# the checkout; QUINDLE_QT_WASM names another. Its emsdk/ folder is the Emscripten SDK that
# Qt's CMake files look for, and holds the compilers that find Node's modules. Debian's own Qt
# gives the tools that run at build time (moc, rcc, uic, lrelease).
if(NOT QUINDLE_QT_WASM)
    execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../scripts/build-qt-wasm.sh --prefix
        OUTPUT_VARIABLE QUINDLE_QT_WASM OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
if(NOT EXISTS ${QUINDLE_QT_WASM}/lib/cmake/Qt6/qt.toolchain.cmake)
    message(FATAL_ERROR "No Qt for the browser in ${QUINDLE_QT_WASM}: "
        "scripts/build-qt-wasm.sh makes it")
endif()
# The checks that compile test programs read the toolchain file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUINDLE_QT_WASM)

set(ENV{EMSDK} ${QUINDLE_QT_WASM}/emsdk)
set(quindle_emscripten ${QUINDLE_QT_WASM}/emsdk/upstream/emscripten)
set(CMAKE_C_COMPILER ${quindle_emscripten}/emcc)
set(CMAKE_CXX_COMPILER ${quindle_emscripten}/em++)
set(CMAKE_AR ${quindle_emscripten}/emar CACHE FILEPATH "Emscripten's ar")
set(CMAKE_RANLIB ${quindle_emscripten}/emranlib CACHE FILEPATH "Emscripten's ranlib")
include(${QUINDLE_QT_WASM}/lib/cmake/Qt6/qt.toolchain.cmake)
