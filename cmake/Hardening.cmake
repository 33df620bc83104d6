# Every compile and link with the flags Debian 12 builds its packages with (dpkg-buildflags
# with hardening=+all), added to the build type's optimisation: stack protector, fortified
# C library calls, format checks, read-only relocations resolved at start, position-independent
# executables, and no build folder's path written into the objects.
if(WIN32 OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
endif()

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security -Wdate-time
    # __FILE__ and the debugging information name files relative to the source and build
    # folders; the more specific mapping comes last, as the last one given is tried first.
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
    -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
# The checks need the optimiser, and the sanitizers' own checks of the same calls do not work
# through the fortified ones.
if(NOT QUINDLE_SANITIZE)
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)

# A target that is position independent (the Qt libraries make every target that links them
# so) is linked as a PIE with -pie. Debian's compiler builds PIE objects and executables by
# default; the engine stays with that, as -fPIC would cost its calls between functions.
include(CheckPIESupported)
check_pie_supported()
