# qmx_machine: the machine's services (platform/machine.h), the bottom layer.
# One folder of implementations per machine; each folder's machine.cmake adds
# what that machine's implementation links. Included by runtime/CMakeLists.txt.
if(WIN32)
  set(QMX_MACHINE win32)
elseif(EMSCRIPTEN)
  set(QMX_MACHINE web)
else()
  set(QMX_MACHINE posix)
endif()
set(QMX_MACHINE_DIR ${CMAKE_CURRENT_LIST_DIR}/${QMX_MACHINE})
file(GLOB QMX_MACHINE_SOURCES CONFIGURE_DEPENDS ${QMX_MACHINE_DIR}/*.cpp)
add_library(qmx_machine STATIC ${QMX_MACHINE_SOURCES})
# Headers are included by folder from runtime/ ("platform/machine.h").
target_include_directories(qmx_machine PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../..)
include(${QMX_MACHINE_DIR}/machine.cmake)
