# Hardening by default, a packager's flags as given. Where the builder gives no flags of its
# own, every compile and link gets the flags Debian 12 builds its packages with
# (dpkg-buildflags with hardening=+all), added to the build type's optimisation: stack
# protector, fortified C library calls, format checks, read-only relocations resolved at start.
# Compile flags in CMAKE_CXX_FLAGS (CXXFLAGS at the first configure) or QUINDLE_CPPFLAGS
# (CPPFLAGS) replace the compile defaults; link flags in CMAKE_EXE_LINKER_FLAGS (LDFLAGS)
# replace the link defaults. So a distribution's -D_FORTIFY_SOURCE=3 is the one compiled with,
# without a second definition beside it. Whatever the flags, executables are position
# independent and no build folder's path is written into the objects. The Windows programs get
# the last alone, and no link time in their headers: the same bytes from any build.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
endif()

# __FILE__ and the debugging information name files relative to the source and build folders;
# the more specific mapping comes last, as the last one given is tried first.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
    -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
if(WIN32)
    add_link_options(LINKER:--no-insert-timestamp)
    return()
endif()

# CMake reads no CPPFLAGS of its own; a packager's (dpkg-buildflags gives _FORTIFY_SOURCE
# there) go to every compile.
set(QUINDLE_CPPFLAGS "$ENV{CPPFLAGS}" CACHE STRING
    "Preprocessor flags of every compile (CPPFLAGS at the first configure)")
separate_arguments(builder_cppflags UNIX_COMMAND "${QUINDLE_CPPFLAGS}")
add_compile_options(${builder_cppflags})

string(STRIP "${CMAKE_CXX_FLAGS} ${QUINDLE_CPPFLAGS}" builder_compile_flags)
string(STRIP "${CMAKE_EXE_LINKER_FLAGS}" builder_link_flags)
if(builder_compile_flags STREQUAL "")
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security -Wdate-time)
    # The checks need the optimiser, and the sanitizers' own checks of the same calls do not
    # work through the fortified ones.
    if(NOT QUINDLE_SANITIZE)
        add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    endif()
    message(STATUS "Hardening: the default compile flags (no CXXFLAGS or CPPFLAGS given)")
else()
    message(STATUS "Hardening: the builder's compile flags, no defaults beside them")
endif()
if(builder_link_flags STREQUAL "")
    add_link_options(LINKER:-z,relro LINKER:-z,now)
    message(STATUS "Hardening: the default link flags (no LDFLAGS given)")
else()
    message(STATUS "Hardening: the builder's link flags, no defaults beside them")
endif()

# A target that is position independent (the Qt libraries make every target that links them
# so) is linked as a PIE with -pie. Debian's compiler builds PIE objects and executables by
# default; the engine stays with that, as -fPIC would cost its calls between functions.
include(CheckPIESupported)
check_pie_supported()
