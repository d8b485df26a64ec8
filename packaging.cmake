# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build folder makes
# ohmtrail_<version>_<arch>.deb from the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ohmtrail)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})  # all four parts, 1.0.2.2
set(CPACK_PACKAGE_VENDOR Velmorin)
set(CPACK_PACKAGE_CONTACT "Velmorin <${OHMTRAIL_CONTACT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "resistor colour code reader")
set(CPACK_PACKAGE_DESCRIPTION
  "Reads the colour code of a resistor: choose four or five bands and pick\n\
each band's colour from lists of colour names with swatches; a drawing of the\n\
resistor paints the bands and a large readout shows the nominal value and the\n\
tolerance. It also works the other way: from a typed value, a parts-list line\n\
or a chip resistor's SMD code to the bands, a whole parts list at once, and\n\
from a photo of the part, read with OpenCV and learning the camera's colours.\n\
The program's texts are in Russian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries and the C++ runtime, as dpkg-shlibdeps finds them; the
# fonts the windows are drawn in and Qt's own Russian texts, which no
# library link shows.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
include(CPack)
