# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64), and runs
# the built programs under Wine (wine64):
#   cmake -S . -B build-mingw -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-compilers.cmake)

# The programs use MinGW's runtime DLLs, as Qt's DLLs do: one C++ runtime in the process.

# Qt for Windows, made from Debian's sources by scripts/build-qt-windows.sh and kept outside
# the checkout; QUINDLE_QT_WINDOWS names another. Debian's own Qt gives the tools that run at
# build time (moc, rcc, uic).
if(NOT QUINDLE_QT_WINDOWS)
    execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../scripts/build-qt-windows.sh --prefix
        OUTPUT_VARIABLE QUINDLE_QT_WINDOWS OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
if(EXISTS ${QUINDLE_QT_WINDOWS}/lib/cmake/Qt6)
    list(APPEND CMAKE_FIND_ROOT_PATH ${QUINDLE_QT_WINDOWS})
    list(APPEND CMAKE_PREFIX_PATH ${QUINDLE_QT_WINDOWS})
    set(QT_HOST_PATH /usr)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()

find_program(quindle_wine NAMES wine64 wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(NOT quindle_wine)
    find_program(quindle_wine NAMES wine64 wine)
endif()
if(quindle_wine)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${quindle_wine})
endif()
