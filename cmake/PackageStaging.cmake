# Run by cpack once it has installed the package's files into its staging folder, before it
# archives them. The folders that the installation made have the builder's umask's mode (0700
# under umask 077): they get 0755. The files keep the modes their install rules give them.
# The archives' file times are SOURCE_DATE_EPOCH, the top changelog entry's time unless the
# environment gives one.
file(CHMOD_RECURSE ${CPACK_TEMPORARY_INSTALL_DIRECTORY}
    DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
        WORLD_READ WORLD_EXECUTE)
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_QUINDLE_SOURCE_DATE_EPOCH})
endif()
