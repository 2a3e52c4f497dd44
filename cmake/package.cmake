# The Debian package, made by CPack from the install rules:
#   cpack -G DEB   (in a build directory; scripts/package.sh does it all)
# The package installs under /usr; dpkg-shlibdeps works out the Qt and C++
# runtime packages from the programs and libraries; the Qt platform plugins
# (loaded, never linked) and the font of the game text are named by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${CORVANE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian keeps section games for programs in /usr/games; ours are in /usr/bin.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
# CPack indents the lines and marks the empty one as a paragraph break.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "desktop program for collections of recorded chess games
Corvane opens files of chess games in PGN, NIC, NTR or bare move text and
shows one line per game. A game's text can be read and edited with a report
of every syntax error by line and column, played onto a board through the
rules of chess and stepped through in four notations and seventeen languages
of piece letters; its opening is looked up by ECO code, its header edited,
and it can be converted to another notation. Games move through the
clipboard, and the file is saved back with a backup.

corvane-cli does the same work on the command line: it indexes, verifies,
plays through, converts and edits game files of any size.")
include(CPack)
