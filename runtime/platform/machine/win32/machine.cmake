# The per-user folder through the shell (SHGetKnownFolderPath), PNG through
# the Windows Imaging Component.
target_link_libraries(qmx_machine PRIVATE shell32 ole32 uuid windowscodecs)
