# Where "cmake --install" puts the program, and on Linux its desktop entry, AppStream metainfo, icons and
# licence under the freedesktop.org names; then a Debian package of all that through CPack.
# Included by the top-level CMakeLists.txt once the orvelin target exists.
include(GNUInstallDirs)

install(TARGETS orvelin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(NOT (UNIX AND NOT APPLE))
    # Windows (and macOS) have no freedesktop.org folders and no Debian package: the rest is Linux only.
    return()
endif()

set(orvelin_resources ${PROJECT_SOURCE_DIR}/resources)

install(FILES ${orvelin_resources}/${ORVELIN_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${orvelin_resources}/${ORVELIN_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN ITEMS 16 24 32 48 64 128 256)
    install(FILES ${orvelin_resources}/icons/orvelin-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${ORVELIN_APP_ID}.png)
endforeach()
install(FILES ${orvelin_resources}/orvelin.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${ORVELIN_APP_ID}.svg)
# Debian keeps each package's licence as /usr/share/doc/<package>/copyright.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/orvelin
    RENAME copyright)

# The Debian package: "cpack -G DEB" in the build folder makes orvelin_1.00_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvelin)
# The version the program and its metainfo show, written out so that the package keeps it as it is.
set(CPACK_PACKAGE_VERSION "1.00")
set(CPACK_PACKAGE_VENDOR "The Orvelin team")
set(CPACK_PACKAGE_CONTACT "The Orvelin team <contact@orvelin.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "monthly savings plan calculator")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Orvelin works out what a monthly savings plan brings in: from the capital paid in, the annual\n"
    "interest rate, the monthly payment and the number of years it shows the amount available at the\n"
    "end of the plan and the interest earned, compounded month by month. Its windows are in French.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Orvelin team <contact@orvelin.example>")
# Debian has no finance section; its calculators (galculator, qalculate-gtk, speedcrunch) are in math.
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the libraries the program links (Qt, libstdc++, libc); what it loads or runs
# without linking is listed by hand: the X11/Wayland platform plugins, xdg-open for the "mailto:" link,
# and Liberation Sans, which stands in for the Windows fonts the windows are laid out with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, xdg-utils, fonts-liberation")

include(CPack)
