# Run by cpack on each package it has built, before it copies it to the build folder. CPack's
# DEB generator gives the members of the ar archive (debian-binary, control.tar.gz, data.tar.xz)
# the modes of its temporary files, which follow the builder's umask (0600 under umask 077).
# The members are archived again in their order with ar's deterministic mode: mode 0644,
# owner and group 0, time 0.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    set(members ${deb}.members)
    file(REMOVE_RECURSE ${members})
    file(ARCHIVE_EXTRACT INPUT ${deb} DESTINATION ${members})
    file(GLOB control RELATIVE ${members} ${members}/control.tar.*)
    file(GLOB data RELATIVE ${members} ${members}/data.tar.*)
    file(REMOVE ${deb})
    execute_process(COMMAND ${CPACK_QUINDLE_AR} qcD ${deb} debian-binary ${control} ${data}
        WORKING_DIRECTORY ${members} COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${members})
endforeach()
