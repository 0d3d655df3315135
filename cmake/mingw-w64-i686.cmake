# Cross-builds 32-bit Windows programs (x86) on Debian with mingw-w64.
# Use: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake
set(CMAKE_SYSTEM_PROCESSOR i686)
set(ORVELIN_MINGW_TRIPLE i686-w64-mingw32)
# The arithmetic of SSE2, as on x64: each operation rounded to a double. The x87 unit, the default of a
# 32-bit build, keeps 64-bit mantissas and a wider exponent in its registers between operations, so that
# a plan computes other figures, and one that settles on x64 may never settle at all. Every processor
# that Windows 8 and later run on has SSE2, as has each since the Pentium 4 and the Athlon 64.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
