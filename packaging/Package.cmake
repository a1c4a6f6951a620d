# `cpack` (from the build folder) builds a Debian 12 package of what `cmake --install` lays out.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME practice)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Practice tests for a course")
set(CPACK_PACKAGE_DESCRIPTION "Levels, topics, exams and multiple-choice exercises, with the
explanation of every answer, stored scores, favorites and theory notes.")
set(CPACK_PACKAGE_CONTACT "Practice maintainers <practice@example.org>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# dpkg-shlibdeps names the libraries the executable links, with the versions it needs (what those
# load in turn comes with their own packages); what it cannot see is named here: the QML modules
# the skin imports and the fonts it draws with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(PRACTICE_RUNTIME_PACKAGES
    qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
    qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtquick-shapes
    qml6-module-qtqml qml6-module-qtqml-workerscript qml6-module-qtqml-models
    qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel
    fonts-inter fonts-material-design-icons-iconfont fonts-noto-color-emoji fonts-noto-core
    fonts-noto-cjk)
list(JOIN PRACTICE_RUNTIME_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
include(CPack)
