# The files outside the code that carry the version and the author credit, configured from resources/*.in
# into <build>/resources/: the Windows resource script with its manifest, and the AppStream metainfo. Included by the
# top-level CMakeLists.txt whatever is built, so that a build of the core alone (the Windows check's
# cross-build) has the resource script too.

set(orvelin_configured_resources ${PROJECT_BINARY_DIR}/resources)

# $1: the variable to set; $2: UTF-8 text. Sets $1 to the text as the inside of a quoted string of a
# resource script read as Windows-1252: ASCII as it is, with the quote doubled and the backslash escaped,
# and every other character as the octal escape of its Windows-1252 byte, so that the script stays ASCII
# whatever the editor or the compiler's default code page. Fails on what Windows-1252 cannot write.
function(orvelin_rc_string out text)
    # Windows-1252's bytes 0x80 to 0x9F, by code point; 0xA0 to 0xFF are the code points themselves.
    set(cp1252_high 20AC:80 201A:82 0192:83 201E:84 2026:85 2020:86 2021:87 02C6:88 2030:89 0160:8A
        2039:8B 0152:8C 017D:8E 2018:91 2019:92 201C:93 201D:94 2022:95 2013:96 2014:97 02DC:98 2122:99
        0161:9A 203A:9B 0153:9C 017E:9E 0178:9F)
    string(HEX "${text}" hex)
    string(LENGTH "${hex}" hex_length)
    set(result "")
    set(at 0)
    while(at LESS hex_length)
        string(SUBSTRING "${hex}" ${at} 2 lead)
        math(EXPR lead "0x${lead}")
        math(EXPR at "${at} + 2")
        # A UTF-8 lead byte says how many continuation bytes follow; Windows-1252 needs three bytes at most.
        # if() compares decimal numbers only: 128 is 0x80, 192 0xC0, 194 0xC2, 224 0xE0, 240 0xF0.
        if(lead LESS 128)
            set(follow 0)
            set(code ${lead})
        elseif(lead GREATER_EQUAL 194 AND lead LESS 224)
            set(follow 1)
            math(EXPR code "${lead} & 0x1F")
        elseif(lead GREATER_EQUAL 224 AND lead LESS 240)
            set(follow 2)
            math(EXPR code "${lead} & 0x0F")
        else()
            message(FATAL_ERROR "\"${text}\" is not UTF-8 text that Windows-1252 can write")
        endif()
        while(follow GREATER 0)
            string(SUBSTRING "${hex}" ${at} 2 next)
            if(next STREQUAL "")
                message(FATAL_ERROR "\"${text}\" ends inside a UTF-8 character")
            endif()
            math(EXPR next "0x${next}")
            if(next LESS 128 OR next GREATER_EQUAL 192)
                message(FATAL_ERROR "\"${text}\" is not valid UTF-8")
            endif()
            math(EXPR code "(${code} << 6) | (${next} & 0x3F)")
            math(EXPR at "${at} + 2")
            math(EXPR follow "${follow} - 1")
        endwhile()

        if(code LESS 32 OR code EQUAL 127)
            message(FATAL_ERROR "\"${text}\" holds a control character, which a resource string cannot show")
        elseif(code EQUAL 34)
            string(APPEND result "\"\"")
        elseif(code EQUAL 92)
            string(APPEND result "\\\\")
        elseif(code LESS 128)
            string(ASCII ${code} character)
            string(APPEND result "${character}")
        else()
            set(byte "")
            if(code GREATER_EQUAL 160 AND code LESS_EQUAL 255)
                set(byte ${code})
            else()
                foreach(pair IN LISTS cp1252_high)
                    string(REPLACE ":" ";" pair "${pair}")
                    list(GET pair 0 pair_code)
                    math(EXPR pair_code "0x${pair_code}")
                    if(pair_code EQUAL code)
                        list(GET pair 1 byte)
                        math(EXPR byte "0x${byte}")
                    endif()
                endforeach()
            endif()
            if(byte STREQUAL "")
                math(EXPR code "${code}" OUTPUT_FORMAT HEXADECIMAL)
                message(FATAL_ERROR "\"${text}\" holds the character ${code}, which Windows-1252 has not")
            endif()
            # Always three octal digits, so that a digit after the escape is not read as part of it.
            math(EXPR d1 "${byte} >> 6")
            math(EXPR d2 "(${byte} >> 3) & 7")
            math(EXPR d3 "${byte} & 7")
            string(APPEND result "\\${d1}${d2}${d3}")
        endif()
    endwhile()
    set(${out} "${result}" PARENT_SCOPE)
endfunction()

# Windows keeps four 16-bit numbers where the project has "1.00". CMake splits that into major 1 and minor
# "00": each part goes through math() so that the script gets plain decimal numbers (a minor "08" would be
# a bad octal number to the resource compiler), and the parts the project does not give are 0.
set(orvelin_rc_version_parts "")
foreach(part IN ITEMS MAJOR MINOR PATCH TWEAK)
    set(number 0)
    if(NOT "${PROJECT_VERSION_${part}}" STREQUAL "")
        math(EXPR number "${PROJECT_VERSION_${part}}")
    endif()
    list(APPEND orvelin_rc_version_parts ${number})
endforeach()
list(JOIN orvelin_rc_version_parts "," ORVELIN_RC_VERSION)
list(JOIN orvelin_rc_version_parts "." ORVELIN_MANIFEST_VERSION)
# In the cache for the check scripts, which compare the installer and the signed build with it.
set(ORVELIN_FILE_VERSION "${ORVELIN_MANIFEST_VERSION}" CACHE INTERNAL "The program's version as Windows keeps it")
orvelin_rc_string(ORVELIN_RC_COMPANY "${ORVELIN_AUTHOR_NAME}")

# The Windows the program is built for, x64 or x86 (32-bit), in the cache for the installer and the check
# scripts; the manifest names its processor, as Windows wants a program's own manifest to (amd64 or x86).
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(ORVELIN_WINDOWS_ARCH x86 CACHE INTERNAL "The Windows the program is built for: x64 or x86")
    set(ORVELIN_MANIFEST_ARCHITECTURE x86)
else()
    set(ORVELIN_WINDOWS_ARCH x64 CACHE INTERNAL "The Windows the program is built for: x64 or x86")
    set(ORVELIN_MANIFEST_ARCHITECTURE amd64)
endif()

set(ORVELIN_RESOURCE_SCRIPT ${orvelin_configured_resources}/orvelin.rc)
configure_file(${PROJECT_SOURCE_DIR}/resources/orvelin.rc.in ${ORVELIN_RESOURCE_SCRIPT} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/orvelin.manifest.in ${orvelin_configured_resources}/orvelin.manifest
    @ONLY)
# The script names its files without a folder and the resource compilers look for them beside the script:
# a path written into it would have to survive the script's code page, which a source folder such as
# C:/Users/Clément/ does not.
foreach(file IN ITEMS orvelin.ico banknote.jpg banknote-150.jpg banknote-200.jpg)
    configure_file(${PROJECT_SOURCE_DIR}/resources/${file} ${orvelin_configured_resources}/${file} COPYONLY)
endforeach()
# The files the script's statements name (ICON, RT_MANIFEST, RCDATA), which the resource compiler reads
# itself, past its preprocessor: no dependency scan finds them. Configuring rewrites each one only when its
# content changes.
set(ORVELIN_RESOURCE_FILES ${orvelin_configured_resources}/orvelin.ico
    ${orvelin_configured_resources}/orvelin.manifest ${orvelin_configured_resources}/banknote.jpg)

# $1: a Windows executable. Compiles the resource script into it, rebuilt whenever one of the files it
# names changes.
function(orvelin_target_resources target)
    target_sources(${target} PRIVATE ${ORVELIN_RESOURCE_SCRIPT})
    set_source_files_properties(${ORVELIN_RESOURCE_SCRIPT} TARGET_DIRECTORY ${target}
        PROPERTIES OBJECT_DEPENDS "${ORVELIN_RESOURCE_FILES}")
endfunction()

configure_file(${PROJECT_SOURCE_DIR}/resources/${ORVELIN_APP_ID}.metainfo.xml.in
    ${orvelin_configured_resources}/${ORVELIN_APP_ID}.metainfo.xml @ONLY)
