# What a Linux desktop expects of a game: the program, its data, a desktop entry with its icons, an AppStream
# description and a manual page.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(HELP2MAN help2man REQUIRED)

# Where the picture of the README is published, for the software centres. Set both to the game's own web home
# before a release: they stand on a reserved name until then.
set(MAROVANE_APPSTREAM_ID "example.marovane.marovane" CACHE STRING "The game's AppStream id, a reversed domain")
set(MAROVANE_SCREENSHOT_URL "https://marovane.example/street.jpg"
    CACHE STRING "Where the picture docs/street.jpg is published")

# The day on which the version in the project line was made; change the two together.
set(MAROVANE_RELEASE_DATE 2026-12-29)

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(made ${PROJECT_BINARY_DIR}/packaging)
set(icon_sizes 16 24 32 48 64 128 256 512)

set(icons)
foreach(size ${icon_sizes})
    set(icon ${made}/icons/${size}/marovane.png)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${made}/icons/${size}
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${icon} ${packaging}/marovane.svg
        DEPENDS ${packaging}/marovane.svg
        COMMENT "Drawing the ${size} pixel icon"
        VERBATIM)
    list(APPEND icons ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The page is made from the program's own --help and --version, so that the two never differ.
set(manual ${made}/marovane.6)
add_custom_command(OUTPUT ${manual}
    COMMAND ${HELP2MAN} --no-info --section 6 --name "paint, exhibit and sell your pictures in a small lake town"
        --output ${manual} $<TARGET_FILE:marovane>
    DEPENDS marovane
    COMMENT "Writing the manual page"
    VERBATIM)

configure_file(${packaging}/marovane.metainfo.xml.in ${made}/${MAROVANE_APPSTREAM_ID}.metainfo.xml @ONLY)
add_custom_target(packaging ALL DEPENDS ${icons} ${manual})

install(TARGETS marovane)
install(DIRECTORY data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/marovane)
install(FILES ${packaging}/marovane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/marovane.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${made}/${MAROVANE_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
