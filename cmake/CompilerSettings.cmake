# What every target of the project is compiled with, in one place for the project and for the fuzz
# targets' build of their own (fuzz/CMakeLists.txt): the warnings, the strict arithmetic of the core, and
# the fuzzers' instrumentation when ORVELIN_FUZZ is on. Included before any target is defined.

option(ORVELIN_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

# The warnings, linked PRIVATE into each of the project's own targets by orvelin_link_warnings() below, so
# that they reach neither the users of a library nor the sources of GoogleTest built beside the tests.
add_library(orvelin_warnings INTERFACE)
if(MSVC)
    target_compile_options(orvelin_warnings INTERFACE /W4 $<$<BOOL:${ORVELIN_WARNINGS_AS_ERRORS}>:/WX>)
    # The sources are UTF-8, which MSVC reads as the system's code page unless told.
    add_compile_options(/utf-8)
else()
    target_compile_options(orvelin_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
        -Wsign-conversion -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual
        $<$<BOOL:${ORVELIN_WARNINGS_AS_ERRORS}>:-Werror>)
endif()

# The plan's arithmetic must round each multiply and each add on its own: no contraction into a fused
# multiply-add and no fast-math, in the core and in everything that recomputes its results.
add_library(orvelin_strict_fp INTERFACE)
if(MSVC)
    target_compile_options(orvelin_strict_fp INTERFACE /fp:precise)
else()
    target_compile_options(orvelin_strict_fp INTERFACE -ffp-contract=off -fno-fast-math)
endif()

# A fuzzing build: every target, the core first, instrumented for libFuzzer's coverage and checked by ASan
# and UBSan, so that any undefined behaviour stops a run like a crash. The fuzz targets add libFuzzer's
# main themselves.
if(ORVELIN_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "The fuzz targets need clang's libFuzzer: configure with -DCMAKE_CXX_COMPILER=clang++ "
                            "(and Debian's libclang-rt-14-dev), or leave ORVELIN_FUZZ off.")
    endif()
    set(orvelin_fuzz_checks -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_compile_options(-fsanitize=fuzzer-no-link ${orvelin_fuzz_checks})
    add_link_options(${orvelin_fuzz_checks})
endif()

# Links orvelin_warnings PRIVATE into every library and executable defined under the repository's folder,
# from $1 down, once they all exist: called last by the CMakeLists.txt that included this file, so that no
# target can be left out, and none from elsewhere (GoogleTest's sources) is taken in.
set(orvelin_repository_dir ${CMAKE_CURRENT_LIST_DIR}/..)
cmake_path(NORMAL_PATH orvelin_repository_dir)
function(orvelin_link_warnings directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(source_dir ${target} SOURCE_DIR)
        cmake_path(IS_PREFIX orvelin_repository_dir "${source_dir}" NORMALIZE ours)
        if(ours AND type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
            target_link_libraries(${target} PRIVATE orvelin_warnings)
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        orvelin_link_warnings(${subdirectory})
    endforeach()
endfunction()
