# Run by cpack twice (cmake/Install.cmake): before it packs, on its staging folder, and once it has made
# the .deb, on the package. It takes out of the package what cpack takes from whoever packs, so that the
# same build gives the same bytes on any machine and under any account:
# - before: every folder gets the permissions Debian expects, 755. The installed files have theirs from
#   the install rules, but the folders an install makes take the packer's umask.
# - after: the .deb is an ar archive whose member headers cpack fills from the files it wrote, with the
#   packer's user and group and the umask's mode: they become root's, 0 and 0, and 644, as dpkg-deb
#   writes them. Each header is 60 ASCII bytes (name 16, time 12, user 6, group 6, mode 8, size 10, "`\n")
#   after the 8 bytes of "!<arch>\n"; each member is padded to an even length.

if(NOT DEFINED CPACK_PACKAGE_FILES)
    file(GLOB_RECURSE folders LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
    foreach(folder IN LISTS folders)
        if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
            file(CHMOD "${folder}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                WORLD_READ WORLD_EXECUTE)
        endif()
    endforeach()
    return()
endif()

find_program(ORVELIN_DD dd REQUIRED)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    file(SIZE "${package}" package_size)
    file(READ "${package}" magic LIMIT 8)
    if(NOT magic STREQUAL "!<arch>\n")
        message(FATAL_ERROR "${package} is not an ar archive")
    endif()
    set(fields "${package}.fields")
    # User "0" and group "0", each padded to 6 bytes, and mode "100644" to 8.
    file(WRITE "${fields}" "0     0     100644  ")
    set(at 8)
    while(at LESS package_size)
        file(READ "${package}" header OFFSET ${at} LIMIT 60)
        string(SUBSTRING "${header}" 58 2 end)
        string(SUBSTRING "${header}" 48 10 member_size)
        string(STRIP "${member_size}" member_size)
        if(NOT end STREQUAL "`\n" OR NOT member_size MATCHES "^[0-9]+$")
            message(FATAL_ERROR "${package}: no ar member header at byte ${at}")
        endif()
        math(EXPR fields_at "${at} + 28")
        execute_process(COMMAND ${ORVELIN_DD} if=${fields} of=${package} bs=1 seek=${fields_at} conv=notrunc status=none
            RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "dd could not write into ${package}")
        endif()
        math(EXPR at "${at} + 60 + ${member_size} + ${member_size} % 2")
    endwhile()
    file(REMOVE "${fields}")
endforeach()
