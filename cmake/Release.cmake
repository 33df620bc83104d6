# The release this tree builds. Its version is written once, in project() and the
# QUINDLE_PRERELEASE beside it; its date is the top entry of packaging/changelog, whose
# version has to be the package's. From them:
#   QUINDLE_VERSION            the version as the program shows it, "0.2b" (the title bar,
#                              About, the manual page, the Windows product version)
#   QUINDLE_PACKAGE_VERSION    the version as Debian and AppStream sort it, "0.2~b": a tilde
#                              sorts before the end of a version, so a pre-release comes
#                              before its release (0.2) and after the one before (0.1.0)
#   QUINDLE_VERSION_PATCH      the version's third number, 0 where project() gives none
#   QUINDLE_FILE_VERSION       the four numbers of the Windows version information, "0.2.0.0"
#   QUINDLE_RELEASE_DATE       the entry's date as YYYY-MM-DD (the metainfo's release)
#   QUINDLE_RELEASE_MONTH      its month and year, "December 2026" (the manual page's date)
#   QUINDLE_SOURCE_DATE_EPOCH  the entry's time in seconds since 1970 UTC (what
#                              dpkg-parsechangelog -STimestamp gives): the file times of the
#                              package when the environment sets no SOURCE_DATE_EPOCH
#   QUINDLE_RC                 the Windows resource script with the version filled in; it
#                              names its icon relative to app/, which its compile has to
#                              search
# and the header version.h in the build folder's app/, with the main window's and About's
# title.
set(QUINDLE_VERSION ${PROJECT_VERSION}${QUINDLE_PRERELEASE})
set(QUINDLE_PACKAGE_VERSION ${PROJECT_VERSION})
if(QUINDLE_PRERELEASE)
    set(QUINDLE_PACKAGE_VERSION ${PROJECT_VERSION}~${QUINDLE_PRERELEASE})
endif()
set(QUINDLE_VERSION_PATCH 0)
if(PROJECT_VERSION_PATCH)
    set(QUINDLE_VERSION_PATCH ${PROJECT_VERSION_PATCH})
endif()
set(QUINDLE_FILE_VERSION
    ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${QUINDLE_VERSION_PATCH}.0)

set(changelog ${PROJECT_SOURCE_DIR}/packaging/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})

file(STRINGS ${changelog} changelog_top LIMIT_COUNT 1)
string(FIND "${changelog_top}" "quindle (${QUINDLE_PACKAGE_VERSION}) " top_at)
if(NOT top_at EQUAL 0)
    message(FATAL_ERROR "packaging/changelog starts with \"${changelog_top}\", "
        "not with version ${QUINDLE_PACKAGE_VERSION}")
endif()

# The entry's trailer: " -- Name <address>  Thu, 24 Dec 2026 09:00:00 +0000".
file(STRINGS ${changelog} changelog_trailer REGEX "^ -- " LIMIT_COUNT 1)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(month_names January February March April May June July August September October
    November December)
if(NOT changelog_trailer MATCHES
        ">  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([+-])([0-9][0-9])([0-9][0-9])$")
    message(FATAL_ERROR "packaging/changelog: no date in the top entry's trailer "
        "\"${changelog_trailer}\"")
endif()
set(day ${CMAKE_MATCH_1})
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1")
set(year ${CMAKE_MATCH_3})
math(EXPR time_of_day "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
math(EXPR offset "${CMAKE_MATCH_7}(${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60)")
if(month EQUAL 0)
    message(FATAL_ERROR "packaging/changelog: no month in \"${changelog_trailer}\"")
endif()

# Days since 1970-01-01 of the civil date (a year counted from March, so that the leap day
# comes last).
if(month LESS_EQUAL 2)
    math(EXPR march_year "${year} - 1")
    math(EXPR march_month "${month} + 9")
else()
    set(march_year ${year})
    math(EXPR march_month "${month} - 3")
endif()
math(EXPR era "${march_year} / 400")
math(EXPR year_of_era "${march_year} - ${era} * 400")
math(EXPR day_of_year "(153 * ${march_month} + 2) / 5 + ${day} - 1")
math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
math(EXPR QUINDLE_SOURCE_DATE_EPOCH "${days} * 86400 + ${time_of_day} - ${offset}")

math(EXPR month_index "${month} - 1")
list(GET month_names ${month_index} month_name)
set(QUINDLE_RELEASE_MONTH "${month_name} ${year}")
string(LENGTH "${day}" day_digits)
if(day_digits EQUAL 1)
    set(day 0${day})
endif()
if(month LESS 10)
    set(month 0${month})
endif()
set(QUINDLE_RELEASE_DATE ${year}-${month}-${day})

set(QUINDLE_RC ${PROJECT_BINARY_DIR}/app/quindle.rc)
configure_file(${PROJECT_SOURCE_DIR}/app/quindle.rc.in ${QUINDLE_RC} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/app/version.h.in ${PROJECT_BINARY_DIR}/app/version.h @ONLY)
