# The Windows programs' resources and what `cpack` makes of the Windows
# build: a zip to unpack and start in place, and an NSIS installer with
# Start-menu entries and an uninstaller. Included by cmake/windows_build.cmake.
#   qmx-<version>-win64.zip        qmx.exe, qmx-editor.exe, data\, README.md,
#                                  README-windows.txt, licences\
#   qmx-<version>-setup.exe        the same under Program Files\QMX
# The data set and icons come from a Linux build (the generator draws them
# with cairo): QMX_HOST_SHIPPED_DIR names its shipped/ folder
# (scripts/package-windows builds it).
set(QMX_VERSION ${PROJECT_VERSION}) # the project's, as everywhere
set(QMX_HOST_SHIPPED_DIR "" CACHE PATH "shipped/ of a Linux build: the data set and icons to package")
string(REPLACE "." "," QMX_VERSION_COMMAS "${QMX_VERSION},0")
set(here ${CMAKE_CURRENT_LIST_DIR})

# Icons: the generator's PNG sizes in one .ico per program (icotool).
find_program(ICOTOOL icotool)
function(qmx_windows_icon name out)
  set(png ${QMX_HOST_SHIPPED_DIR}/icons)
  set(sizes 48x48 64x64 128x128)
  set(inputs)
  foreach(size ${sizes})
    list(APPEND inputs ${png}/${size}/apps/${name}.png)
  endforeach()
  add_custom_command(OUTPUT ${out}
    COMMAND ${ICOTOOL} -c -o ${out} ${inputs} --raw=${png}/256x256/apps/${name}.png
    DEPENDS ${inputs} ${png}/256x256/apps/${name}.png
    COMMENT "Icon ${name}.ico")
endfunction()

# Adds the resources (icon, version, manifest) to program `target`, shown
# as `description`, its icon drawn for `iconName`.
function(qmx_windows_resources target iconName description)
  set(QMX_RC_NAME ${target})
  set(QMX_RC_FILE ${target}.exe)
  set(QMX_RC_DESCRIPTION ${description})
  set(QMX_RC_MANIFEST ${here}/qmx.manifest)
  if(QMX_HOST_SHIPPED_DIR AND ICOTOOL)
    set(QMX_RC_ICON ${CMAKE_CURRENT_BINARY_DIR}/icons/${iconName}.ico)
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/icons)
    qmx_windows_icon(${iconName} ${QMX_RC_ICON})
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    configure_file(${here}/program.rc.in ${rc} @ONLY)
  else()
    # No icons to hand: the version and manifest alone.
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}-noicon.rc)
    configure_file(${here}/program.rc.in ${rc}.in @ONLY)
    file(READ ${rc}.in text)
    string(REGEX REPLACE "1 ICON [^\n]*\n" "" text "${text}")
    file(WRITE ${rc} "${text}")
  endif()
  target_sources(${target} PRIVATE ${rc})
  if(QMX_HOST_SHIPPED_DIR AND ICOTOOL)
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${QMX_RC_ICON})
  endif()
endfunction()

# What the zip and the installer hold; the programs are added by the caller
# with install(TARGETS ... RUNTIME DESTINATION .).
if(QMX_HOST_SHIPPED_DIR)
  install(DIRECTORY ${QMX_HOST_SHIPPED_DIR}/data/ DESTINATION data)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${here}/README-windows.txt DESTINATION .)
# The C and C++ runtime linked into the programs, with their terms.
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright DESTINATION licences RENAME gcc-runtime.txt)
install(FILES /usr/share/doc/mingw-w64-common/copyright DESTINATION licences RENAME mingw-w64-runtime.txt)

set(CPACK_PACKAGE_NAME qmx)
set(CPACK_PACKAGE_VENDOR "QMX developers")
set(CPACK_PACKAGE_VERSION ${QMX_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Mouse-driven action game with an editor for its enemies")
set(CPACK_PACKAGE_INSTALL_DIRECTORY QMX)
set(CPACK_STRIP_FILES ON)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
# The installer: Start-menu entries for both programs; the uninstaller
# removes the install only (the player's %APPDATA%\qmx stays).
set(CPACK_NSIS_PACKAGE_NAME QMX)
set(CPACK_NSIS_DISPLAY_NAME QMX)
set(CPACK_NSIS_MENU_LINKS "qmx.exe" "QMX" "qmx-editor.exe" "QMX Editor" "README-windows.txt" "Read me")
set(CPACK_NSIS_INSTALLED_ICON_NAME qmx.exe)
if(QMX_HOST_SHIPPED_DIR AND ICOTOOL)
  set(CPACK_NSIS_MUI_ICON ${CMAKE_BINARY_DIR}/icons/qmx.ico)
  set(CPACK_NSIS_MUI_UNIICON ${CMAKE_BINARY_DIR}/icons/qmx.ico)
endif()
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# Installed, the data set is only read: it goes to dataset\ (the programs
# then work in %APPDATA%\qmx, filled from it), where the zip's data\ beside
# the programs is played in place. (Each backslash is written four times:
# once for this file, once for cpack's configuration.)
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "Rename '$INSTDIR\\\\data' '$INSTDIR\\\\dataset'")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "RMDir /r '$INSTDIR\\\\dataset'")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
configure_file(${here}/cpack_names.cmake.in ${CMAKE_BINARY_DIR}/cpack_names.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/cpack_names.cmake)
set(CPACK_GENERATOR "ZIP;NSIS")
# A 64-bit installer, as the programs are: CMake's own NSIS script with NSIS's
# amd64 target set first (cpack finds it through the module path).
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in nsis_template)
string(FIND "${nsis_template}" "\n" first_line_end) # the first line holds a byte order mark
math(EXPR first_line_end "${first_line_end} + 1")
string(SUBSTRING "${nsis_template}" 0 ${first_line_end} nsis_head)
string(SUBSTRING "${nsis_template}" ${first_line_end} -1 nsis_rest)
file(WRITE ${CMAKE_BINARY_DIR}/nsis/NSIS.template.in "${nsis_head}Target amd64-unicode\n${nsis_rest}")
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_BINARY_DIR}/nsis)
include(CPack)
