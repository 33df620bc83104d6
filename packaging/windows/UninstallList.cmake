# Writes the uninstaller's part of the NSIS script: a Delete for every file of the folder
# STAGE and an RMDir for every folder in it, the deepest first, so that the uninstaller removes
# what the installer put there and nothing else.
#   cmake -DSTAGE=FOLDER -DOUTPUT=FILE.nsh -P UninstallList.cmake
file(GLOB_RECURSE files LIST_DIRECTORIES true RELATIVE ${STAGE} ${STAGE}/*)
set(deletes)
set(folders)
foreach(path IN LISTS files)
    string(REPLACE "/" "\\" windows_path "${path}")
    if(IS_DIRECTORY ${STAGE}/${path})
        string(REGEX REPLACE "[^/]" "" slashes "${path}")
        string(LENGTH "${slashes}" depth)
        list(APPEND folders "${depth}:${windows_path}")
    else()
        string(APPEND deletes "Delete \"$INSTDIR\\${windows_path}\"\n")
    endif()
endforeach()
list(SORT folders ORDER DESCENDING)
set(rmdirs)
foreach(folder IN LISTS folders)
    string(REGEX REPLACE "^[0-9]+:" "" folder "${folder}")
    string(APPEND rmdirs "RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
file(WRITE ${OUTPUT} "${deletes}${rmdirs}")
