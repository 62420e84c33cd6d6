# `cmake --install` installs the game, which is one file, with a desktop entry and an icon.

include(GNUInstallDirs)

set(host_pictures ${PROJECT_SOURCE_DIR}/assets/pictures/host)
set(extractor ${PROJECT_SOURCE_DIR}/tools/extract_picture.py)
set(icon ${CMAKE_BINARY_DIR}/baked/sarvento.svg)

add_custom_command(
    OUTPUT ${icon}
    COMMAND ${SARVENTO_PYTHON} -B ${extractor} ${host_pictures} icon ${icon}
    DEPENDS ${extractor} assets  # Which change with any picture.
    COMMENT "Extracting the icon")
add_custom_target(icon ALL DEPENDS ${icon})

install(TARGETS sarvento)
install(FILES assets/sarvento.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
