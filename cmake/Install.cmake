# Where "cmake --install" puts the program, and on Linux its desktop entry, AppStream metainfo, icons,
# manual page, licence and changelog under the freedesktop.org and Debian names; then a Debian package of
# all that through CPack.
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
# Configured by cmake/Resources.cmake with the project's version.
install(FILES ${PROJECT_BINARY_DIR}/resources/${ORVELIN_APP_ID}.metainfo.xml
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

# Debian wants manual pages and changelogs compressed with gzip -9, and -n leaves out the file name and
# time stamp so that the same sources give the same bytes. Both are compressed at build time from copies
# in the build folder: the manual page takes the version and author credit when configured, and gzip
# writes its .gz beside the file it compresses, never into the sources.
find_program(ORVELIN_GZIP gzip REQUIRED)
set(orvelin_docs_dir ${PROJECT_BINARY_DIR}/docs)
configure_file(${orvelin_resources}/orvelin.1.in ${orvelin_docs_dir}/orvelin.1 @ONLY)
# A native package's changelog is changelog.gz; its newest entry names the version the package has, which
# tools/check_package.sh compares with the project's.
configure_file(${orvelin_resources}/changelog ${orvelin_docs_dir}/changelog COPYONLY)
set(orvelin_compressed_docs "")
foreach(doc IN ITEMS orvelin.1 changelog)
    add_custom_command(OUTPUT ${orvelin_docs_dir}/${doc}.gz
        COMMAND ${ORVELIN_GZIP} -9 -n --keep --force ${orvelin_docs_dir}/${doc}
        DEPENDS ${orvelin_docs_dir}/${doc}
        COMMENT "Compressing ${doc}"
        VERBATIM)
    list(APPEND orvelin_compressed_docs ${orvelin_docs_dir}/${doc}.gz)
endforeach()
add_custom_target(orvelin_docs ALL DEPENDS ${orvelin_compressed_docs})
install(FILES ${orvelin_docs_dir}/orvelin.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${orvelin_docs_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/orvelin)

# The Debian package: "cpack -G DEB" in the build folder makes orvelin_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvelin)
# The version the program and its metainfo show, as project() gives it: "1.00" stays "1.00".
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Orvelin team")
set(CPACK_PACKAGE_CONTACT "The Orvelin team <contact@orvelin.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "monthly savings plan calculator")
# Debian shows the description on 80-column terminals: each line, with the space dpkg puts before it,
# stays within 80 columns.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Orvelin works out what a monthly savings plan brings in: from the capital\n"
    "paid in, the annual interest rate, the monthly payment and the number of\n"
    "years it shows the amount available at the end of the plan and the\n"
    "interest earned, compounded month by month. Its windows are in French.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Orvelin team <contact@orvelin.example>")
# Debian has no finance section; its calculators (galculator, qalculate-gtk, speedcrunch) are in math.
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the libraries the program links (Qt, libstdc++, libc); what it loads or runs
# without linking is listed by hand: the X11 platform plugin, xdg-open for the "mailto:" link, Liberation
# Sans, which stands in for the Windows fonts the windows are laid out with, and Qt's French texts
# (qtbase_fr.qm: a box's context menu).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, xdg-utils, fonts-liberation, qt6-translations-l10n")
# Qt's Wayland platform plugin is a package of its own: without it the program runs on a Wayland desktop
# only through XWayland, and cannot start on one that has none. Recommended rather than required, as
# Debian's Qt programs do, so that an X11-only system need not install it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

# Every time in the package (each file's, the archives' own) is the release's date: cpack reads
# SOURCE_DATE_EPOCH, which this file, read by cpack before it packs, sets (cmake/Reproducible.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackSourceDate.cmake)
file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE} CONTENT "set(ENV{SOURCE_DATE_EPOCH} ${ORVELIN_SOURCE_DATE_EPOCH})\n")
# Nor does the package depend on who packs it: their account and umask (cmake/PackageNormalize.cmake).
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageNormalize.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageNormalize.cmake)

include(CPack)
