# Authenticode signatures for orvelin.exe and its installer, made on Debian with osslsigncode (SHA-256),
# when a certificate and its key are given at configure time:
#     -DORVELIN_SIGNING_CERT=publisher.pem -DORVELIN_SIGNING_KEY=publisher.key
#     [-DORVELIN_SIGNING_TIMESTAMP_URL=http://timestamp.example]    an RFC 3161 time-stamp server
#     [-DORVELIN_SIGNING_PASSWORD_FILE=...]                           a file holding the key's password
# A key's password can come instead from ORVELIN_SIGNING_PASSWORD in the environment of the build. It never
# goes on a command line, where any user of the machine could read it, nor into the cache or a log.
# Without a certificate and a key nothing is signed.
#
# Included by the top-level CMakeLists.txt on Windows once the orvelin target exists: orvelin.exe is signed
# in place after each link, by the target orvelin_signature, part of the default build, which the msi
# target waits for (ORVELIN_SIGNED_PROGRAM) before it packs the program; cmake/WindowsInstaller.cmake
# signs the package once made, with the command orvelin_sign_command() gives. Both run this same file as a script, which
# signs one file:
#     cmake -D ORVELIN_SIGN_FILE=... -D ORVELIN_SIGNING_CERT=... -D ORVELIN_SIGNING_KEY=... -P cmake/Signing.cmake

if(NOT CMAKE_SCRIPT_MODE_FILE)
    set(ORVELIN_SIGNING_CERT "" CACHE FILEPATH "Code-signing certificate (PEM or DER, with its chain) for orvelin.exe and its installer")
    set(ORVELIN_SIGNING_KEY "" CACHE FILEPATH "The code-signing certificate's private key")
    set(ORVELIN_SIGNING_TIMESTAMP_URL "" CACHE STRING "RFC 3161 time-stamp server to countersign with (none when empty)")
    set(ORVELIN_SIGNING_PASSWORD_FILE "" CACHE FILEPATH
        "File holding the key's password (or ORVELIN_SIGNING_PASSWORD in the build's environment)")
    # $1: the variable to set; $2: a file. Sets $1 to the COMMAND that signs the file in place, for a custom
    # command, or to nothing when this build signs nothing.
    function(orvelin_sign_command out file)
        set(${out} "" PARENT_SCOPE)
        if(NOT ORVELIN_SIGNING_CERT STREQUAL "" OR NOT ORVELIN_SIGNING_KEY STREQUAL "")
            set(${out} COMMAND ${CMAKE_COMMAND}
                -D ORVELIN_SIGN_FILE=${file}
                -D ORVELIN_OSSLSIGNCODE=${ORVELIN_OSSLSIGNCODE}
                -D ORVELIN_SIGNING_CERT=${ORVELIN_SIGNING_CERT}
                -D ORVELIN_SIGNING_KEY=${ORVELIN_SIGNING_KEY}
                -D ORVELIN_SIGNING_TIMESTAMP_URL=${ORVELIN_SIGNING_TIMESTAMP_URL}
                -D ORVELIN_SIGNING_PASSWORD_FILE=${ORVELIN_SIGNING_PASSWORD_FILE}
                -P ${ORVELIN_SIGNING_SCRIPT}
                PARENT_SCOPE)
        endif()
    endfunction()
    set(ORVELIN_SIGNING_SCRIPT ${CMAKE_CURRENT_LIST_FILE})
    set(ORVELIN_SIGNED_PROGRAM "")
    if(ORVELIN_SIGNING_CERT STREQUAL "" AND ORVELIN_SIGNING_KEY STREQUAL "")
        return()
    endif()
    foreach(file IN ITEMS CERT KEY)
        if(ORVELIN_SIGNING_${file} STREQUAL "" OR NOT EXISTS "${ORVELIN_SIGNING_${file}}")
            message(FATAL_ERROR "Signing needs both ORVELIN_SIGNING_CERT and ORVELIN_SIGNING_KEY, each an existing "
                "file: ORVELIN_SIGNING_${file} is \"${ORVELIN_SIGNING_${file}}\"")
        endif()
    endforeach()
    find_program(ORVELIN_OSSLSIGNCODE osslsigncode)
    if(NOT ORVELIN_OSSLSIGNCODE)
        message(FATAL_ERROR "Signing needs osslsigncode (Debian's package osslsigncode)")
    endif()
    # After each link, before anything uses the program; the stamp, made once the program is signed,
    # tells the build when it is.
    set(ORVELIN_SIGNED_PROGRAM ${PROJECT_BINARY_DIR}/orvelin.exe.signed-stamp)
    orvelin_sign_command(sign_program $<TARGET_FILE:orvelin>)
    add_custom_command(OUTPUT ${ORVELIN_SIGNED_PROGRAM}
        ${sign_program}
        COMMAND ${CMAKE_COMMAND} -E touch ${ORVELIN_SIGNED_PROGRAM}
        DEPENDS orvelin
        COMMENT "Signing orvelin.exe"
        VERBATIM)
    add_custom_target(orvelin_signature ALL DEPENDS ${ORVELIN_SIGNED_PROGRAM})
    message(STATUS "orvelin.exe and its installer are signed with ${ORVELIN_SIGNING_CERT}")
    return()
endif()

# From here on, the script that signs one file in place.
foreach(input IN ITEMS SIGN_FILE SIGNING_CERT SIGNING_KEY)
    if("${ORVELIN_${input}}" STREQUAL "")
        message(FATAL_ERROR "Signing needs -D ORVELIN_${input}=...")
    endif()
endforeach()
if(NOT ORVELIN_OSSLSIGNCODE)
    find_program(ORVELIN_OSSLSIGNCODE osslsigncode REQUIRED)
endif()

get_filename_component(name "${ORVELIN_SIGN_FILE}" NAME)
set(signed "${ORVELIN_SIGN_FILE}.signed")
file(REMOVE "${signed}")
# -n is the name Windows shows at the elevation prompt and in the file's properties.
set(arguments sign -h sha256 -certs ${ORVELIN_SIGNING_CERT} -key ${ORVELIN_SIGNING_KEY} -n Orvelin)
if(NOT ORVELIN_SIGNING_TIMESTAMP_URL STREQUAL "")
    list(APPEND arguments -ts ${ORVELIN_SIGNING_TIMESTAMP_URL})
endif()
# osslsigncode reads the password from a file, "-" being its standard input: the environment's password
# reaches it through a pipe from printenv, never as an argument.
set(password_source "")
if(NOT ORVELIN_SIGNING_PASSWORD_FILE STREQUAL "")
    list(APPEND arguments -readpass ${ORVELIN_SIGNING_PASSWORD_FILE})
elseif(DEFINED ENV{ORVELIN_SIGNING_PASSWORD})
    list(APPEND arguments -readpass -)
    set(password_source COMMAND printenv ORVELIN_SIGNING_PASSWORD)
endif()
list(APPEND arguments -in ${ORVELIN_SIGN_FILE} -out ${signed})
# A time-stamp server that does not answer, or a key that asks for its password at the terminal, ends the
# build after two minutes instead of holding it.
execute_process(${password_source} COMMAND ${ORVELIN_OSSLSIGNCODE} ${arguments}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 120)
if(NOT status EQUAL 0 OR NOT EXISTS "${signed}")
    file(REMOVE "${signed}")
    message(FATAL_ERROR "osslsigncode could not sign ${name} (${status}): ${output}")
endif()
file(RENAME "${signed}" "${ORVELIN_SIGN_FILE}")
message(STATUS "Signed ${name} with ${ORVELIN_SIGNING_CERT}")
