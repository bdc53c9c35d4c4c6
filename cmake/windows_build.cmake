# The Windows build (cmake --preset windows, cross-compiled with mingw-w64):
# the runtime's SDL-free layers, the Windows backend of runtime/platform/win32/
# and the programs built on it, statically linked so that they need only the
# DLLs every Windows has. Included by the top-level CMakeLists.txt in place of
# the Linux build.
enable_language(RC)
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
add_link_options(-static -static-libgcc -static-libstdc++)

set(top ${CMAKE_SOURCE_DIR})
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
# The machine's services (files, folders, atomic replace, CP932, PNG through
# WIC) at the bottom of the layers, Windows's own implementation.
include(${top}/runtime/platform/machine/machine.cmake)
foreach(layer formats model pixels)
  file(GLOB sources CONFIGURE_DEPENDS ${top}/runtime/${layer}/*.cpp)
  add_library(qmx_${layer} STATIC ${sources})
  target_include_directories(qmx_${layer} PUBLIC ${top}/runtime)
endforeach()
target_link_libraries(qmx_formats PUBLIC qmx_machine)
target_link_libraries(qmx_model PUBLIC qmx_formats)
target_link_libraries(qmx_pixels PUBLIC qmx_model)

# The platform seam on Windows: the seam, the helpers every backend may
# use, and the backends platform/backends.cmake lists for Windows (headless
# and win32), chosen through the list runtime/CMakeLists.txt also writes.
add_library(qmx_platform STATIC ${top}/runtime/platform/backend.cpp)
file(GLOB qmx_platform_common CONFIGURE_DEPENDS ${top}/runtime/platform/common/*.cpp)
target_sources(qmx_platform PRIVATE ${qmx_platform_common})
target_link_libraries(qmx_platform PUBLIC qmx_pixels qmx_formats)
include(${top}/runtime/platform/backends.cmake)
qmx_add_backends(${CMAKE_BINARY_DIR}/backend_list.cpp)

# The runtime and the two programs, as on Linux.
file(GLOB runtime_sources CONFIGURE_DEPENDS ${top}/runtime/*.cpp)
add_library(qmx_runtime STATIC ${runtime_sources})
target_include_directories(qmx_runtime PUBLIC ${top}/runtime)
target_link_libraries(qmx_runtime PUBLIC qmx_platform qmx_pixels qmx_model PRIVATE gdi32 user32)
# The installer puts the data set it starts from in dataset\ beside the
# programs (the zip's data\ is played in place).
set_source_files_properties(${top}/runtime/player_folder.cpp PROPERTIES
  COMPILE_DEFINITIONS QMX_DATA_FROM_PROGRAM="dataset")
set_source_files_properties(${top}/runtime/run.cpp PROPERTIES COMPILE_DEFINITIONS QMX_VERSION="${PROJECT_VERSION}")
set_source_files_properties(${top}/runtime/screenshot.cpp PROPERTIES
  COMPILE_DEFINITIONS _POSIX_THREAD_SAFE_FUNCTIONS) # localtime_r

foreach(part game editor)
  file(GLOB sources CONFIGURE_DEPENDS ${top}/${part}/*.cpp)
  list(REMOVE_ITEM sources ${top}/${part}/main.cpp)
  add_library(qmx_${part} STATIC ${sources})
  target_include_directories(qmx_${part} PUBLIC ${top}/${part})
  target_link_libraries(qmx_${part} PUBLIC qmx_runtime)
endforeach()
# qmx.exe and qmx-editor.exe: window programs (no console of their own).
add_executable(qmx WIN32 ${top}/game/main.cpp)
target_link_libraries(qmx PRIVATE qmx_game)
target_compile_definitions(qmx PRIVATE QMX_PROGRAM_NAME="qmx")
add_executable(qmx-editor WIN32 ${top}/editor/main.cpp)
target_link_libraries(qmx-editor PRIVATE qmx_editor)
target_compile_definitions(qmx-editor PRIVATE QMX_PROGRAM_NAME="qmx-editor")

# The backend alone in a window, for the tests under Wine (tests/windows/).
add_executable(win32_probe ${top}/tests/windows/win32_probe.cpp)
target_link_libraries(win32_probe PRIVATE qmx_platform)

# Resources, install rules and the zip and installer (cpack).
include(${top}/packaging/windows/windows.cmake)
qmx_windows_resources(qmx qmx "QMX")
qmx_windows_resources(qmx-editor qmx-editor "QMX enemy editor")
install(TARGETS qmx qmx-editor RUNTIME DESTINATION .)
