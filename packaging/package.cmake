# The game installed for the whole system, and its Debian package (cpack -G DEB; see
# scripts/package): the program in games/, its data in share/games/tumblor, its sound module,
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

# Debian wants manual pages and changelogs compressed, with no name or time stamp inside. Both
# carry the project's version, filled in here.
set(compressed)
foreach(file tumblor.6 changelog)
  configure_file(packaging/${file}.in ${PACKAGING_OUT}/versioned/${file} @ONLY)
  add_custom_command(
    OUTPUT ${PACKAGING_OUT}/${file}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PACKAGING_OUT}/versioned/${file} ${PACKAGING_OUT}/${file}
    COMMAND gzip -9nf ${PACKAGING_OUT}/${file}
    DEPENDS ${PACKAGING_OUT}/versioned/${file}
    COMMENT "Compressing ${file}")
  list(APPEND compressed ${PACKAGING_OUT}/${file}.gz)
endforeach()
install(FILES ${PACKAGING_OUT}/tumblor.6.gz DESTINATION share/man/man6)
install(FILES ${PACKAGING_OUT}/changelog.gz packaging/copyright DESTINATION share/doc/tumblor)

# Everything the package holds. Installing, and so packaging, builds only this, not the tests.
add_custom_target(package_contents ALL DEPENDS ${compressed})
add_dependencies(package_contents tumblor tumblor_sound tumblor_pads)
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tumblor)
set(CPACK_PACKAGE_VENDOR "The Tumblor Team")
set(CPACK_PACKAGE_CONTACT "The Tumblor Team <team@tumblor.example.org>")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "falling-tiles puzzle game
A piece of three coloured tiles falls into a well nine columns wide and
eighteen rows deep; move it, cycle its colours and drop it. Every straight
line of three equal colours, across, down or diagonal, is removed, the tiles
above fall, and new lines clear in chains. The three best results are kept
in a high-score table.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tumblor.example.org/)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries come from the binaries themselves (the sound module brings Qt Multimedia and
# through it the PulseAudio client, the pad module SDL); the fonts the window's texts are measured
# against do not.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")
# Without it Qt reaches a Wayland desktop only through its X server, and not at all where the
# desktop runs none.
# Qt's own translations make the standard buttons (Yes, No, Cancel) speak the game's language, and
# the Japanese and the Chinese translations need a font with their letters.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "qt6-wayland, qt6-translations-l10n, fonts-noto-cjk | fonts-ipafont-gothic, fonts-noto-cjk | fonts-wqy-microhei")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
