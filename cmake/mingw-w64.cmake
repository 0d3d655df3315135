# What the two toolchain files share, mingw-w64-x86_64.cmake (x64) and mingw-w64-i686.cmake (x86), which
# set CMAKE_SYSTEM_PROCESSOR and ORVELIN_MINGW_TRIPLE before they include it: cross-builds Windows programs
# on Debian with mingw-w64, and runs them through wine (ctest, and GoogleTest's discovery if used).
set(CMAKE_SYSTEM_NAME Windows)

# The -posix compilers have std::thread and std::mutex (through winpthreads), which GoogleTest uses; the
# -win32 ones have not.
find_program(CMAKE_C_COMPILER NAMES ${ORVELIN_MINGW_TRIPLE}-gcc-posix ${ORVELIN_MINGW_TRIPLE}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${ORVELIN_MINGW_TRIPLE}-g++-posix ${ORVELIN_MINGW_TRIPLE}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${ORVELIN_MINGW_TRIPLE}-windres REQUIRED)

# Libraries and headers come from the mingw-w64 tree only; programs run at build time from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${ORVELIN_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Linked statically (libgcc, libstdc++, winpthreads), each .exe runs alone, under wine or on Windows,
# without mingw's DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

find_program(ORVELIN_WINE NAMES wine wine64)
if(ORVELIN_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVELIN_WINE})
endif()
