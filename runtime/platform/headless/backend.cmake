# The headless backend: nothing but the C++ library.
target_sources(qmx_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/headless_backend.cpp)
