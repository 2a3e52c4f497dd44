# Install rules, in the layout of the Filesystem Hierarchy Standard:
#   bin/                       corvane, corvane-cli
#   lib/corvane/               our shared libraries (no other program links them)
#   share/corvane/             boardart.rcc
#   share/doc/corvane/         the help texts, copyright and changelog
#   share/applications, share/mime/packages, share/icons/hicolor,
#   share/man/man1, share/bash-completion/completions: the desktop's parts.
# The programs find the libraries through a run path relative to themselves,
# so an install works under any prefix and from a staging directory (DESTDIR).
set(CORVANE_INSTALL_LIBDIR lib/corvane)
set(CORVANE_INSTALL_DATADIR share/corvane)
set(CORVANE_INSTALL_DOCDIR share/doc/corvane)

get_property(corvane_shared GLOBAL PROPERTY CORVANE_SHARED_LIBRARIES)
set_target_properties(corvane corvane-cli PROPERTIES INSTALL_RPATH "$ORIGIN/../${CORVANE_INSTALL_LIBDIR}")
set_target_properties(${corvane_shared} PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS corvane corvane-cli RUNTIME DESTINATION bin)
# Shared libraries are not programs: no execute bits (Debian's rule).
install(TARGETS ${corvane_shared} LIBRARY DESTINATION ${CORVANE_INSTALL_LIBDIR}
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(FILES ${CMAKE_BINARY_DIR}/bin/boardart.rcc DESTINATION ${CORVANE_INSTALL_DATADIR})

set(res ${PROJECT_SOURCE_DIR}/resources)
set(built ${CMAKE_BINARY_DIR}/resources)
install(FILES ${built}/help/readme.md ${built}/help/guide.md ${res}/debian/copyright
              ${built}/desktop/debian/changelog.gz
        DESTINATION ${CORVANE_INSTALL_DOCDIR})
install(FILES ${res}/desktop/corvane.desktop DESTINATION share/applications)
install(FILES ${res}/desktop/corvane-mime.xml DESTINATION share/mime/packages)
foreach(size ${CORVANE_ICON_SIZES})
  install(FILES ${built}/desktop/icons/corvane-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME corvane.png)
endforeach()
install(FILES ${built}/desktop/icons/corvane.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${built}/desktop/man/corvane.1.gz ${built}/desktop/man/corvane-cli.1.gz DESTINATION share/man/man1)
install(FILES ${res}/completion/corvane-cli DESTINATION share/bash-completion/completions)
