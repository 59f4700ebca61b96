# Shared by the two Windows cross builds (Debian's mingw-w64). The product is
# the 32-bit build; the 64-bit build of the same sources runs the tests where
# the machine cannot execute 32-bit Wine. Test programs run under Wine through
# the project's wrapper. The posix thread model gives GoogleTest its std::mutex.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${PROMPTWRIGHT_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PROMPTWRIGHT_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${PROMPTWRIGHT_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${PROMPTWRIGHT_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR env PROMPTWRIGHT_WINE_BITS=${PROMPTWRIGHT_WINE_BITS}
    ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run)
# Only Windows' own DLLs at run time.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
