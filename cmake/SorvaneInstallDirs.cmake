# Where `cmake --install` puts things under the prefix. Plug-in hosts look in
# lib/vst3 and lib/lv2 without an architecture folder (the VST3 bundle keeps
# one inside), so those two stay outside GNUInstallDirs' multiarch libdir.
include(GNUInstallDirs)
set(SORVANE_INSTALL_VST3DIR "lib/vst3" CACHE STRING "VST3 bundle folder, relative to the prefix")
set(SORVANE_INSTALL_LV2DIR "lib/lv2" CACHE STRING "LV2 bundle folder, relative to the prefix")

# The installed VST3 bundle seen from the installed renderer's folder.
file(RELATIVE_PATH SORVANE_INSTALLED_VST3_FROM_BINDIR
    "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${SORVANE_INSTALL_VST3DIR}/${SORVANE_PRODUCT_NAME}.vst3")
