# Builds anyone can repeat byte for byte: two builds of the same sources, in other folders and at another
# time, give the same orvelin.exe, installer and Debian package (tools/check_reproducible.sh proves it).
#
# The one date a build writes is the release's: the newest entry of resources/changelog, as seconds since
# 1970 (SOURCE_DATE_EPOCH, the variable the tools that stamp time read). Included by the top-level
# CMakeLists.txt before any target, and by cmake/WindowsInstaller.cmake's script for the function alone.

# $1: the variable to set; $2: a Debian changelog. Sets $1 to the date of its first (newest) entry, read
# from the trailer line " -- Name <address>  Thu, 15 Jan 2026 12:00:00 +0100", in seconds since
# 1970-01-01 00:00 UTC. Written here rather than asked of dpkg-parsechangelog, which a build on Windows
# has not; tools/check_reproducible.sh compares the two.
function(orvelin_source_date_epoch out changelog)
    file(STRINGS "${changelog}" trailers REGEX "^ -- ")
    list(GET trailers 0 trailer)
    if(NOT trailer MATCHES "^ -- .*>  [A-Z][a-z][a-z], +([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([+-])([0-9][0-9])([0-9][0-9])$")
        message(FATAL_ERROR "${changelog}: the newest entry's trailer has no date as Debian writes it: \"${trailer}\"")
    endif()
    # math() reads "08" as the decimal 8.
    set(day ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_3})
    math(EXPR time "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
    math(EXPR offset "${CMAKE_MATCH_7}(${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60)")
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months ${CMAKE_MATCH_2} month)
    if(month LESS 0)
        message(FATAL_ERROR "${changelog}: \"${CMAKE_MATCH_2}\" is not a month")
    endif()
    # Days from 1970-01-01 to the date in the proleptic Gregorian calendar, with years counted from March
    # so that the leap day falls last (the usual days-from-civil computation, in whole numbers).
    if(month LESS 2)
        math(EXPR year "${year} - 1")
        math(EXPR month "${month} + 10")
    else()
        math(EXPR month "${month} - 2")
    endif()
    math(EXPR era "${year} / 400")
    math(EXPR year_of_era "${year} - ${era} * 400")
    math(EXPR day_of_year "(153 * ${month} + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
    # The trailer gives local time and its offset from UTC.
    math(EXPR epoch "${days} * 86400 + ${time} - (${offset})")
    set(${out} ${epoch} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
    return()
endif()

set(ORVELIN_CHANGELOG ${PROJECT_SOURCE_DIR}/resources/changelog)
orvelin_source_date_epoch(ORVELIN_SOURCE_DATE_EPOCH ${ORVELIN_CHANGELOG})
# A new entry in the changelog is a new date: configure again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ORVELIN_CHANGELOG})

# The tools that stamp the time read SOURCE_DATE_EPOCH instead of the clock: the linker, which writes the
# link's time into every Windows executable's header (GNU ld's PE writer), and the tools of custom
# commands (Qt's rcc, which writes each resource file's time into the program; wixl and msibuild). The
# linker launcher keeps any the caller gave.
set(orvelin_with_source_date ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${ORVELIN_SOURCE_DATE_EPOCH})
set(CMAKE_CXX_LINKER_LAUNCHER ${orvelin_with_source_date} ${CMAKE_CXX_LINKER_LAUNCHER})
list(JOIN orvelin_with_source_date " " orvelin_launcher)
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM "${orvelin_launcher}")

# No folder of this build in what it makes: the sources' and the build's paths, which the compiler writes
# into the debug information (which the Linux program keeps until the package strips it, after the linker
# has hashed it into the build ID) and into __FILE__, are written relative. CMake keeps each folder as it
# was given, through any symbolic link, while the compiler names the folder it runs in (the debug
# information's compilation folder) after $PWD when that leads to the same folder, and after its real
# path otherwise: the same build run from another shell, cd'd there by another path, would write another
# name. So the compiler runs without PWD, which leaves it the real path, and both spellings of each
# folder are mapped. It runs with SOURCE_DATE_EPOCH too, which __DATE__ and __TIME__ then give. The build
# folder comes last because the last matching map wins, and it may sit inside the sources.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    foreach(pair IN ITEMS "${PROJECT_SOURCE_DIR}|." "${PROJECT_BINARY_DIR}|build")
        string(REPLACE "|" ";" pair "${pair}")
        list(GET pair 0 folder)
        list(GET pair 1 relative)
        file(REAL_PATH "${folder}" real_folder)
        add_compile_options(-ffile-prefix-map=${folder}=${relative})
        if(NOT real_folder STREQUAL folder)
            add_compile_options(-ffile-prefix-map=${real_folder}=${relative})
        endif()
    endforeach()
    set(CMAKE_CXX_COMPILER_LAUNCHER ${orvelin_with_source_date} --unset=PWD ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
# moc includes the header it reads by a path relative to its output, which changes with where the build
# folder lies beside the sources: the path from an include folder of the target instead.
set(CMAKE_AUTOMOC_PATH_PREFIX ON)
