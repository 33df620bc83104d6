# MinGW-w64's runtime DLLs, which the Windows programs and Qt's DLLs load: the C++ library,
# GCC's support library and the POSIX threads. Sets QUINDLE_WINDOWS_RUNTIME_DLLS to their paths.
set(QUINDLE_WINDOWS_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE ${dll_path} OR NOT EXISTS ${dll_path})
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} finds no ${dll}")
    endif()
    file(REAL_PATH ${dll_path} dll_path)
    list(APPEND QUINDLE_WINDOWS_RUNTIME_DLLS ${dll_path})
endforeach()
