# The browser's machine services (emscripten): files on emscripten's file
# system, saves kept in the page's IndexedDB (files.cpp), no threads, CP932
# through the page's TextDecoder, PNG written by our own encoder (no libpng
# offline). Included by platform/machine/machine.cmake.
# The command line and file streams as bytes, shared with the other machines
# whose names are bytes.
target_sources(qmx_machine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../byte_names/paths.cpp)
# Files and the user's data folder through the POSIX calls, shared with the
# other machine that has them (posix, web); the steps that differ are this
# machine's file_steps.cpp.
target_sources(qmx_machine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../posix_common/files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../posix_common/xdg_folders.cpp)
