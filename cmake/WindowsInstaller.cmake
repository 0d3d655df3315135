# orvelin-<version>.msi (orvelin-<version>-x86.msi for the 32-bit program), the Windows installer of
# orvelin.exe, made on Debian with wixl (package wixl) and
# msibuild (package msitools) from resources/orvelin.wxs: "cmake --build <build> --target msi".
#
# Included by the top-level CMakeLists.txt on Windows once the orvelin target exists, it defines the msi
# target, whose command runs this same file as a script: that script makes the package alone, so that
# tools/check_msi.sh can make one of another version the same way to try an upgrade:
#     cmake -D ORVELIN_MSI_PROJECT_VERSION=1.01 -D "ORVELIN_MSI_MANUFACTURER=L'équipe Orvelin"
#           -D ORVELIN_MSI_CONTACT=contact@orvelin.example -D ORVELIN_MSI_PROGRAM=orvelin.exe
#           -D ORVELIN_MSI_FILE_VERSION=1.0.0.0 -D ORVELIN_MSI_ICON=resources/orvelin.ico
#           -D ORVELIN_MSI_OUTPUT=orvelin-1.01.msi -D ORVELIN_MSI_ARCH=x64 -P cmake/WindowsInstaller.cmake
# ORVELIN_MSI_FILE_VERSION is the version record of the program, its four numbers as Windows compares files;
# ORVELIN_MSI_ARCH the Windows the program is for, x64 or x86.

if(NOT CMAKE_SCRIPT_MODE_FILE)
    # The 64-bit package keeps the plain name; the 32-bit one says what it is for.
    set(orvelin_msi_suffix "")
    if(NOT ORVELIN_WINDOWS_ARCH STREQUAL "x64")
        set(orvelin_msi_suffix -${ORVELIN_WINDOWS_ARCH})
    endif()
    set(ORVELIN_MSI ${PROJECT_BINARY_DIR}/orvelin-${PROJECT_VERSION}${orvelin_msi_suffix}.msi)
    set(orvelin_msi_sources ${PROJECT_SOURCE_DIR}/resources/orvelin.wxs ${PROJECT_SOURCE_DIR}/resources/orvelin.ico)
    find_program(ORVELIN_WIXL wixl)
    find_program(ORVELIN_MSIBUILD msibuild)
    find_program(ORVELIN_ICONV iconv)
    if(NOT ORVELIN_WIXL OR NOT ORVELIN_MSIBUILD OR NOT ORVELIN_ICONV)
        # A build on Windows itself has none of them; only the installer needs them.
        add_custom_target(msi
            COMMAND ${CMAKE_COMMAND} -E echo "The msi target needs wixl, msibuild and iconv (Debian's wixl, msitools and libc-bin)"
            COMMAND ${CMAKE_COMMAND} -E false
            VERBATIM)
        return()
    endif()
    # Signed once made when the build signs (cmake/Signing.cmake).
    set(sign_msi "")
    if(COMMAND orvelin_sign_command)
        orvelin_sign_command(sign_msi ${ORVELIN_MSI})
    endif()
    add_custom_command(OUTPUT ${ORVELIN_MSI}
        COMMAND ${CMAKE_COMMAND}
            -D ORVELIN_MSI_PROJECT_VERSION=${PROJECT_VERSION}
            -D ORVELIN_MSI_MANUFACTURER=${ORVELIN_AUTHOR_NAME}
            -D ORVELIN_MSI_CONTACT=${ORVELIN_AUTHOR_EMAIL}
            -D ORVELIN_MSI_PROGRAM=$<TARGET_FILE:orvelin>
            # The numbers cmake/Resources.cmake wrote into the program's version record.
            -D ORVELIN_MSI_FILE_VERSION=${ORVELIN_MANIFEST_VERSION}
            -D ORVELIN_MSI_ICON=${PROJECT_SOURCE_DIR}/resources/orvelin.ico
            -D ORVELIN_MSI_OUTPUT=${ORVELIN_MSI}
            -D ORVELIN_MSI_ARCH=${ORVELIN_WINDOWS_ARCH}
            -D ORVELIN_WIXL=${ORVELIN_WIXL} -D ORVELIN_MSIBUILD=${ORVELIN_MSIBUILD} -D ORVELIN_ICONV=${ORVELIN_ICONV}
            -P ${CMAKE_CURRENT_LIST_FILE}
        ${sign_msi}
        DEPENDS orvelin ${ORVELIN_SIGNED_PROGRAM} ${orvelin_msi_sources} ${CMAKE_CURRENT_LIST_FILE} ${PROJECT_SOURCE_DIR}/cmake/Reproducible.cmake
            ${ORVELIN_CHANGELOG}
        COMMENT "Making orvelin-${PROJECT_VERSION}${orvelin_msi_suffix}.msi"
        VERBATIM)
    add_custom_target(msi DEPENDS ${ORVELIN_MSI})
    return()
endif()

# From here on, the script that makes one package.
foreach(input IN ITEMS PROJECT_VERSION MANUFACTURER CONTACT PROGRAM FILE_VERSION ICON OUTPUT ARCH)
    if("${ORVELIN_MSI_${input}}" STREQUAL "")
        message(FATAL_ERROR "Making the package needs -D ORVELIN_MSI_${input}=...")
    endif()
endforeach()
# The 64-bit package goes into the 64-bit programs folder with 64-bit components; the 32-bit one into
# the 32-bit folder, "Program Files (x86)" on a 64-bit Windows. Their summaries' platforms, x64 and
# Intel, are what Windows Installer reads to refuse the 64-bit one on a 32-bit Windows.
if(ORVELIN_MSI_ARCH STREQUAL "x64")
    set(program_files ProgramFiles64Folder)
    set(win64 yes)
    set(platform x64)
elseif(ORVELIN_MSI_ARCH STREQUAL "x86")
    set(program_files ProgramFilesFolder)
    set(win64 no)
    set(platform Intel)
else()
    message(FATAL_ERROR "ORVELIN_MSI_ARCH is \"${ORVELIN_MSI_ARCH}\", neither x64 nor x86")
endif()
foreach(tool IN ITEMS wixl msibuild iconv touch)
    string(TOUPPER ${tool} name)
    if(NOT ORVELIN_${name})
        find_program(ORVELIN_${name} ${tool} REQUIRED)
    endif()
endforeach()
foreach(path IN ITEMS PROGRAM ICON OUTPUT)
    get_filename_component(ORVELIN_MSI_${path} "${ORVELIN_MSI_${path}}" ABSOLUTE)
endforeach()

# Windows Installer compares three numbers, major and minor up to 255 and build up to 65535, and ignores a
# fourth. The project writes "1.00", whose minor part "00" math() turns into a plain number: the package
# says 1.0.0, and 1.01 gives 1.1.0, which compares greater.
if(NOT ORVELIN_MSI_PROJECT_VERSION MATCHES "^([0-9]+)(\\.([0-9]+))?(\\.([0-9]+))?(\\.([0-9]+))?$")
    message(FATAL_ERROR "\"${ORVELIN_MSI_PROJECT_VERSION}\" is not a version of numbers and dots")
endif()
if(NOT "${CMAKE_MATCH_7}" STREQUAL "" AND NOT CMAKE_MATCH_7 EQUAL 0)
    message(FATAL_ERROR "The version ${ORVELIN_MSI_PROJECT_VERSION} has a fourth part, which Windows Installer "
        "ignores: a package would not replace another that differs from it there only")
endif()
set(msi_version "")
set(groups 1 3 5)
set(limits 255 255 65535)
foreach(group limit IN ZIP_LISTS groups limits)
    set(number 0)
    if(NOT "${CMAKE_MATCH_${group}}" STREQUAL "")
        math(EXPR number "${CMAKE_MATCH_${group}}")
    endif()
    if(number GREATER limit)
        message(FATAL_ERROR "The version ${ORVELIN_MSI_PROJECT_VERSION} has a part over ${limit}, which "
            "Windows Installer cannot compare")
    endif()
    list(APPEND msi_version ${number})
endforeach()
# The upgrade rows of the .wxs replace every version below the next one, so this one too.
list(GET msi_version 2 build)
if(build EQUAL 65535)
    message(FATAL_ERROR "The version ${ORVELIN_MSI_PROJECT_VERSION} leaves no next version to Windows Installer")
endif()
math(EXPR build "${build} + 1")
list(GET msi_version 0 1 version_after)
list(APPEND version_after ${build})
list(JOIN msi_version "." msi_version)
list(JOIN version_after "." version_after)
if(NOT ORVELIN_MSI_FILE_VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+$")
    message(FATAL_ERROR "The file version \"${ORVELIN_MSI_FILE_VERSION}\" is not four numbers and dots")
endif()
# "Add or remove programs" shows the size in kilobytes: the program is all the package installs.
file(SIZE ${ORVELIN_MSI_PROGRAM} program_size)
math(EXPR size_kb "(${program_size} + 1023) / 1024")

# The package's strings are Windows-1252, as its French texts need. A manufacturer that code page cannot
# write stops the build here: wixl would leave the manufacturer empty without a word.
set(work ${ORVELIN_MSI_OUTPUT}.work)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
file(WRITE ${work}/manufacturer.txt "${ORVELIN_MSI_MANUFACTURER}")
execute_process(COMMAND ${ORVELIN_ICONV} -f UTF-8 -t CP1252 ${work}/manufacturer.txt
    OUTPUT_VARIABLE manufacturer_cp1252 RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "The manufacturer \"${ORVELIN_MSI_MANUFACTURER}\" has characters Windows-1252 has not")
endif()

# Each step below runs in ${work}: wixl 0.101 finds files by paths relative to where it runs and cannot
# take an absolute one, and msibuild reads its tables from there. msibuild reports a failed step on its
# error output only, its exit status stays 0.
function(check_step tool status errors)
    if(NOT status EQUAL 0 OR NOT "${errors}" STREQUAL "")
        message(FATAL_ERROR "${tool} failed (${status}): ${errors}")
    endif()
endfunction()
function(run tool)
    execute_process(COMMAND ${tool} ${ARGN} WORKING_DIRECTORY ${work} RESULT_VARIABLE status ERROR_VARIABLE errors)
    check_step(${tool} "${status}" "${errors}")
endfunction()

# The same inputs make the same package, byte for byte (tools/check_reproducible.sh):
# - its one date is the release's, the newest entry of resources/changelog: the summary's times of
#   creation and of the last save, and orvelin.exe's time in the cabinet, which wixl takes from the file,
#   here a copy of it; wixl and msibuild write them as local times, so the time zone is UTC's;
# - its ProductCode is a name-based UUID of what goes into it: the version, the manufacturer, the contact,
#   the file version and the bytes of the program, the icon, the .wxs and this script. Another build of any of them is another
#   product, which replaces this one as a major upgrade; the same sources are the same product.
#   Its PackageCode, which must differ between any two packages that differ, is named after the
#   finished package's bytes.
include(${CMAKE_CURRENT_LIST_DIR}/Reproducible.cmake)
orvelin_source_date_epoch(epoch ${CMAKE_CURRENT_LIST_DIR}/../resources/changelog)
set(ENV{TZ} UTC)
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
string(TIMESTAMP msi_date "%Y/%m/%d %H:%M:%S" UTC)
set(wxs ${CMAKE_CURRENT_LIST_DIR}/../resources/orvelin.wxs)
# Orvelin's own namespace for the name-based UUIDs of its packages; never to change.
set(uuid_namespace FD1364E3-F0B1-4A6F-8572-9E6C8DA28055)
set(identity "${ORVELIN_MSI_ARCH}\n${ORVELIN_MSI_PROJECT_VERSION}\n${ORVELIN_MSI_MANUFACTURER}\n${ORVELIN_MSI_CONTACT}\n${ORVELIN_MSI_FILE_VERSION}\n")
foreach(input IN ITEMS ${ORVELIN_MSI_PROGRAM} ${ORVELIN_MSI_ICON} ${wxs} ${CMAKE_CURRENT_LIST_FILE})
    file(SHA256 ${input} hash)
    string(APPEND identity "${hash}\n")
endforeach()
string(SHA256 identity "${identity}")
string(UUID product_code NAMESPACE ${uuid_namespace} NAME "ProductCode ${identity}" TYPE SHA1 UPPER)

set(program orvelin.exe)
file(COPY_FILE ${ORVELIN_MSI_PROGRAM} ${work}/${program})
file(CHMOD ${work}/${program} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
execute_process(COMMAND ${ORVELIN_TOUCH} -d @${epoch} ${work}/${program} RESULT_VARIABLE status ERROR_VARIABLE errors)
check_step(${ORVELIN_TOUCH} "${status}" "${errors}")
file(RELATIVE_PATH icon ${work} ${ORVELIN_MSI_ICON})
# wixl reads the text of -D through the C library's character set, which it never sets from the locale:
# GLib takes CHARSET from the environment instead. -a makes the package of that platform; wixl ignores
# the Platform attribute of the .wxs.
set(ENV{CHARSET} UTF-8)
run(${ORVELIN_WIXL} -a ${ORVELIN_MSI_ARCH}
    -D ProjectVersion=${ORVELIN_MSI_PROJECT_VERSION}
    -D ProductCode={${product_code}}
    -D Version=${msi_version}
    -D VersionAfter=${version_after}
    -D Manufacturer=${ORVELIN_MSI_MANUFACTURER}
    -D Contact=${ORVELIN_MSI_CONTACT}
    -D EstimatedSize=${size_kb}
    -D ProgramFile=${program}
    -D IconFile=${icon}
    -D ProgramFilesFolder=${program_files}
    -D Win64=${win64}
    -o package.msi ${wxs})

# What wixl leaves out or gets wrong, put right with msibuild:
# - the database's code page: wixl writes the strings in Windows-1252 but marks the database neutral,
#   which a Windows of another code page would read as its own;
file(WRITE ${work}/_ForceCodepage.idt "\r\n\r\n1252\t_ForceCodepage\r\n")
run(${ORVELIN_MSIBUILD} package.msi -i _ForceCodepage.idt)
# - the summary: wixl writes its author in UTF-8 where the summary's code page says Windows-1252, and its
#   languages as 1033 whatever the product's.
#   The languages' semicolon would split a list, so this step does not go through run().
execute_process(COMMAND ${ORVELIN_MSIBUILD} package.msi -s "Orvelin ${msi_version}" "${manufacturer_cp1252}" "${platform};1036"
    WORKING_DIRECTORY ${work} RESULT_VARIABLE status ERROR_VARIABLE errors)
check_step(${ORVELIN_MSIBUILD} "${status}" "${errors}")
# - the program's version, which wixl does not read from the file: without it Windows Installer takes
#   the program for an unversioned file, and its language, French (France) as the version record's.
run(${ORVELIN_MSIBUILD} package.msi -q
    "UPDATE `File` SET `Version` = '${ORVELIN_MSI_FILE_VERSION}', `Language` = '1036' WHERE `File` = 'OrvelinExe'")
# - the registry values under HKMU, which follow the install's scope (HKCU for one user, HKLM for all
#   users): wixl writes their root as 4, one past the roots Windows Installer knows, whose -1 it is.
run(${ORVELIN_MSIBUILD} package.msi -q "UPDATE `Registry` SET `Root` = -1 WHERE `Root` = 4")

# - the summary's dates and PackageCode, which wixl takes from the clock and draws at random: the release's
#   date, and a code named after the package made with a placeholder code.
function(set_summary package_code)
    file(WRITE ${work}/_SummaryInformation.idt "PropertyId\tValue\r\ni2\tl255\r\n_SummaryInformation\tPropertyId\r\n"
        "9\t{${package_code}}\r\n12\t${msi_date}\r\n13\t${msi_date}\r\n")
    run(${ORVELIN_MSIBUILD} package.msi -i _SummaryInformation.idt)
endfunction()
set_summary(00000000-0000-0000-0000-000000000000)
file(SHA256 ${work}/package.msi package_hash)
string(UUID package_code NAMESPACE ${uuid_namespace} NAME "PackageCode ${package_hash}" TYPE SHA1 UPPER)
set_summary(${package_code})

file(RENAME ${work}/package.msi ${ORVELIN_MSI_OUTPUT})
file(REMOVE_RECURSE ${work})
