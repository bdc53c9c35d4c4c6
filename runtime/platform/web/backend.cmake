# The browser's backend (included by runtime/CMakeLists.txt when
# backends.cmake lists it, in the emscripten build): the page stands where
# SDL does (qmx_web.js is put before each program's JavaScript). The
# machine's services (files kept in IndexedDB, CP932, PNG) are in
# platform/machine/web/. The programs' pages are made by web/CMakeLists.txt.
file(GLOB qmx_web_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
target_sources(qmx_platform PRIVATE ${qmx_web_sources})
set(QMX_WEB_PRE_JS ${CMAKE_CURRENT_LIST_DIR}/qmx_web.js CACHE INTERNAL "")
