# The folders are fixed, since the game finds its content at ../share/tideline.
install(TARGETS tideline DESTINATION bin)
install(DIRECTORY content/ DESTINATION share/tideline)
install(FILES content/resources/Icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tideline.svg)
install(FILES src/desktop/tideline.desktop DESTINATION share/applications)
