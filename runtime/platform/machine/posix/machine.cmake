# PNG encoding through libpng; iconv and the rest come with the C library.
pkg_check_modules(QMX_MACHINE_POSIX REQUIRED IMPORTED_TARGET libpng)
target_link_libraries(qmx_machine PRIVATE PkgConfig::QMX_MACHINE_POSIX)
# The screenshot writer's thread.
find_package(Threads REQUIRED)
target_link_libraries(qmx_machine PUBLIC Threads::Threads)
# Background work through the C++ library's threads, shared with the other
# machines that have them.
target_sources(qmx_machine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../std/threads.cpp)
# The command line and file streams as bytes, shared with the other machines
# whose names are bytes.
target_sources(qmx_machine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../byte_names/paths.cpp)
# Files and the user's data folder through the POSIX calls, shared with the
# other machine that has them (posix, web); the steps that differ are this
# machine's file_steps.cpp.
target_sources(qmx_machine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../posix_common/files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../posix_common/xdg_folders.cpp)
