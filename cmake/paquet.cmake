# The Debian package: `cmake --build build --target package` writes build/vimbalo_<version>_<arch>.deb
# from the install rules. Its dependencies are computed from the binary by dpkg-shlibdeps, plus
# what the program loads at run time: Qt's French translations (the buttons of the message
# boxes) and the free fonts that stand in for Arial. The voice that reads the questions aloud and
# the two fonts a pupil may choose are recommended only: a computer without sound or without them
# still installs the program, whose turns are then silent and shown in the usual letters.
# Whoever builds the package for a school or a distribution names himself with
# -DVIMBALO_MAINTENEUR="Nom <adresse>": the package's Maintainer and its changelog's signature.
set(VIMBALO_MAINTENEUR "Vimbalo <paquets@vimbalo.org>"
    CACHE STRING "Maintainer of the Debian package: Name <address>")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vimbalo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${VIMBALO_MAINTENEUR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calcul mental : les tables de multiplication en classe")
set(CPACK_PACKAGE_DESCRIPTION
    "Vimbalo fait réviser les tables de multiplication aux élèves d'une
classe de l'école primaire, à tour de rôle sur l'ordinateur de la classe,
avec deux jeux : « Le 100 % » et « Le Multi Maxi ». L'enseignant règle par
niveau le nombre de multiplications, le temps de réflexion et les tables
demandées ; les podiums et les résultats de chaque élève sont gardés dans
des fichiers texte.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation | fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-speech-speechd-plugin, speech-dispatcher-espeak-ng, fonts-sil-andika, fonts-opendyslexic")

# The licence (GNU GPL version 3 or later) in Debian's machine-readable copyright format, and the
# changelog, compressed as Debian keeps it, beside the README.
include(GNUInstallDirs)
set(paquet_docs ${PROJECT_BINARY_DIR}/paquet)
configure_file(${PROJECT_SOURCE_DIR}/debian/changelog ${paquet_docs}/changelog @ONLY)
add_custom_command(OUTPUT ${paquet_docs}/changelog.gz
                   COMMAND gzip -9nkf ${paquet_docs}/changelog
                   DEPENDS ${paquet_docs}/changelog VERBATIM)
add_custom_target(vimbalo_journal ALL DEPENDS ${paquet_docs}/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright ${paquet_docs}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
include(CPack)
