# The author credit and the address of the About window, fixed when building and checked here, once:
# the address goes into a mailto URI, a raw string of the program, the manual page and the packages, the
# credit into the About window, the version record and the installer, and a value one of them cannot
# carry is refused now with a message saying why, rather than found later in what the user sees.
set(ORVELIN_AUTHOR_NAME "L'équipe Orvelin" CACHE STRING "Author credit shown in the About window")
set(ORVELIN_AUTHOR_EMAIL "contact@orvelin.example" CACHE STRING
    "Contact address shown in the About window: a plain address, local@domain")

# Ends the configuration: `variable`'s value cannot be used, for `reason`. The value is shown with its
# control characters as <0xNN>, so that the message shows where they are.
function(orvelin_refuse_identity variable reason)
    set(shown "${${variable}}")
    foreach(code RANGE 1 31)
        string(ASCII ${code} character)
        math(EXPR hex "${code}" OUTPUT_FORMAT HEXADECIMAL)
        string(REGEX REPLACE "^0x" "" hex "${hex}")
        string(LENGTH "${hex}" digits)
        if(digits EQUAL 1)
            set(hex "0${hex}")
        endif()
        string(TOUPPER "${hex}" hex)
        string(REPLACE "${character}" "<0x${hex}>" shown "${shown}")
    endforeach()
    string(ASCII 127 delete)
    string(REPLACE "${delete}" "<0x7F>" shown "${shown}")
    message(FATAL_ERROR "${variable} is \"${shown}\": ${reason}.\n"
        "Configure again with a corrected value: -D${variable}=...")
endfunction()

# True in `out` when `value` holds a control character (U+0001 to U+001F, U+007F).
function(orvelin_has_control_character value out)
    set(found FALSE)
    foreach(code RANGE 1 31)
        string(ASCII ${code} character)
        string(FIND "${value}" "${character}" at)
        if(NOT at EQUAL -1)
            set(found TRUE)
        endif()
    endforeach()
    string(ASCII 127 delete)
    string(FIND "${value}" "${delete}" at)
    if(NOT at EQUAL -1)
        set(found TRUE)
    endif()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

if(ORVELIN_AUTHOR_NAME STREQUAL "")
    orvelin_refuse_identity(ORVELIN_AUTHOR_NAME "it is empty; the About window shows \"Auteur : \" followed by it")
endif()
orvelin_has_control_character("${ORVELIN_AUTHOR_NAME}" name_has_control)
if(name_has_control)
    orvelin_refuse_identity(ORVELIN_AUTHOR_NAME "it holds a control character (a line break, a tab, ...)")
endif()

# A plain address: local@domain, as a person types it into a mail program's "To" box, without a name,
# angle brackets, quotes or a scheme.
set(email "${ORVELIN_AUTHOR_EMAIL}")
string(TOLOWER "${email}" email_lower)
orvelin_has_control_character("${email}" email_has_control)
if(email_lower MATCHES "^mailto:")
    orvelin_refuse_identity(ORVELIN_AUTHOR_EMAIL "give the address alone, without \"mailto:\", which the program adds")
elseif(email_has_control)
    orvelin_refuse_identity(ORVELIN_AUTHOR_EMAIL "it holds a control character (a line break, a tab, ...)")
elseif(email MATCHES "[<>]")
    orvelin_refuse_identity(ORVELIN_AUTHOR_EMAIL
        "it holds '<' or '>'; give the address alone, not \"Name <local@domain>\"")
elseif(email MATCHES "\"")
    orvelin_refuse_identity(ORVELIN_AUTHOR_EMAIL "it holds a quote (\"); a plain address has none")
elseif(email MATCHES " ")
    orvelin_refuse_identity(ORVELIN_AUTHOR_EMAIL "it holds a blank; a plain address has none")
elseif(email MATCHES "[][(),;:\\\\]")
    orvelin_refuse_identity(ORVELIN_AUTHOR_EMAIL
        "it holds one of ( ) , ; : [ ] \\ which a plain address cannot hold outside quotes")
elseif(NOT email MATCHES "^[^@]+@[^@]+$")
    orvelin_refuse_identity(ORVELIN_AUTHOR_EMAIL
        "it must be local@domain: exactly one '@', with something on each side of it")
elseif(email MATCHES "(^|@)\\." OR email MATCHES "\\.(@|$)" OR email MATCHES "\\.\\.")
    orvelin_refuse_identity(ORVELIN_AUTHOR_EMAIL
        "a dot at the start or the end of either side of '@', or two dots in a row, is not a plain address")
endif()
unset(email)
unset(email_lower)
