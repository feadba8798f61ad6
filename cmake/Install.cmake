install(TARGETS marovane)
install(DIRECTORY data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/marovane)
install(FILES packaging/marovane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/marovane.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
