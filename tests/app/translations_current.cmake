# Fails when a translation source would change under lupdate: a text added to the code or a
# form, changed or removed since the sources were last brought up to date.
#   cmake -DLUPDATE=lupdate -DTS_FILES=a.ts;b.ts -DSOURCES=x.cpp;y.ui -DOUT=dir -P this
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(copies)
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    file(COPY_FILE ${ts} ${OUT}/${name})
    list(APPEND copies ${OUT}/${name})
endforeach()
# The options of the update_translations target (app/CMakeLists.txt).
execute_process(COMMAND ${LUPDATE} -silent -locations none -no-obsolete -no-ui-lines
        ${SOURCES} -ts ${copies}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed with status ${status}")
endif()
set(stale)
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    file(READ ${ts} before)
    file(READ ${OUT}/${name} after)
    if(NOT before STREQUAL after)
        list(APPEND stale ${name})
    endif()
endforeach()
if(stale)
    message(FATAL_ERROR "not up to date with the code and the forms: ${stale}; "
        "run: cmake --build build --target update_translations, then translate what it marks "
        "unfinished (copies updated in ${OUT})")
endif()
message(STATUS "every translation source is up to date")
