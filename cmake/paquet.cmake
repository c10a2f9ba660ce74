# The Debian package: `cmake --build build --target package` writes build/vimbalo_<version>_<arch>.deb
# from the install rules. Its dependencies are computed from the binary by dpkg-shlibdeps, plus
# what the program loads at run time: Qt's French translations (the buttons of the message
# boxes) and the free fonts that stand in for Arial.
set(VIMBALO_PAQUET_CONTACT "Vimbalo <vimbalo@localhost>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vimbalo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${VIMBALO_PAQUET_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calcul mental : les tables de multiplication en classe")
set(CPACK_PACKAGE_DESCRIPTION
    "Vimbalo fait réviser les tables de multiplication aux élèves d'une classe de
l'école primaire, à tour de rôle sur l'ordinateur de la classe, avec deux jeux :
« Le 100 % » et « Le Multi Maxi ». L'enseignant règle par niveau le nombre de
multiplications, le temps de réflexion et les tables demandées ; les podiums et
les résultats de chaque élève sont gardés dans des fichiers texte.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation | fonts-liberation2")
include(CPack)
