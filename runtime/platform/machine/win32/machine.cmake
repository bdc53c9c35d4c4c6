# The per-user folder through the shell (SHGetKnownFolderPath), PNG through
# the Windows Imaging Component.
target_link_libraries(qmx_machine PRIVATE shell32 ole32 uuid windowscodecs)
# Background work through the C++ library's threads, shared with the other
# machines that have them.
target_sources(qmx_machine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../std/threads.cpp)
