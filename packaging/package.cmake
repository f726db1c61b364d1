# The game installed for the whole system, as its Debian package (debian/, built by
# scripts/package) installs it: the program in games/, its data in share/games/tumblor, its sound module,
# which is built for one architecture, in lib/games/tumblor, and around them what a desktop, a
# manual reader and the package tools look for. Included by the top-level CMakeLists.txt.

set(APP_ID org.example.tumblor)
set(PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS tumblor RUNTIME DESTINATION ${TUMBLOR_PROGRAM_DIR})
# A module is loaded, never run: no execute bits, as for any shared library.
install(TARGETS tumblor_sound tumblor_pads LIBRARY DESTINATION ${TUMBLOR_MODULE_DIR}
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(FILES ${TUMBLOR_HELP_FILES} ${GAME_DIR}/tumblor.png DESTINATION ${TUMBLOR_DATA_DIR})
install(DIRECTORY ${GAME_DIR}/Sound ${GAME_DIR}/Graphics ${GAME_DIR}/translations
  DESTINATION ${TUMBLOR_DATA_DIR})
install(DIRECTORY ${ICON_DIR}/hicolor DESTINATION share/icons)

# The desktop entry of the game folder, made to start the program from the PATH with the themed
# icon.
set(desktop_template ${CMAKE_SOURCE_DIR}/resources/tumblor.desktop.in)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${desktop_template})
file(READ ${desktop_template} entry)
string(REPLACE "Exec=\"@GAME_DIR@/tumblor\"" "Exec=tumblor" entry "${entry}")
string(REPLACE "Icon=@GAME_DIR@/tumblor.png" "Icon=tumblor" entry "${entry}")
string(REGEX REPLACE "Path=[^\n]*\n" "" entry "${entry}")
if(entry MATCHES "@GAME_DIR@")
  message(FATAL_ERROR "${desktop_template}: a line names the game folder that the system entry cannot")
endif()
file(CONFIGURE OUTPUT ${PACKAGING_OUT}/${APP_ID}.desktop CONTENT "${entry}" @ONLY)
install(FILES ${PACKAGING_OUT}/${APP_ID}.desktop DESTINATION share/applications)

configure_file(packaging/tumblor.metainfo.xml.in ${PACKAGING_OUT}/${APP_ID}.metainfo.xml @ONLY)
install(FILES ${PACKAGING_OUT}/${APP_ID}.metainfo.xml DESTINATION share/metainfo)

# Debian wants manual pages compressed, with no name or time stamp inside; the page carries the
# project's version, filled in here. (The changelog and the copyright are debian/'s, installed by
# the package's own tools.)
configure_file(packaging/tumblor.6.in ${PACKAGING_OUT}/versioned/tumblor.6 @ONLY)
add_custom_command(
  OUTPUT ${PACKAGING_OUT}/tumblor.6.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${PACKAGING_OUT}/versioned/tumblor.6 ${PACKAGING_OUT}/tumblor.6
  COMMAND gzip -9nf ${PACKAGING_OUT}/tumblor.6
  DEPENDS ${PACKAGING_OUT}/versioned/tumblor.6
  COMMENT "Compressing the manual page")
install(FILES ${PACKAGING_OUT}/tumblor.6.gz DESTINATION share/man/man6)

# Everything the package holds. Installing, and so packaging (debian/rules), builds only this, not
# the tests.
add_custom_target(package_contents ALL DEPENDS ${PACKAGING_OUT}/tumblor.6.gz)
add_dependencies(package_contents tumblor tumblor_sound tumblor_pads)
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
