# SPDX-License-Identifier: GPL-3.0-or-later
# Where an installed game goes, the way Debian lays out games: the program
# in games/, its data in share/games/gfhike2. The launcher and the arcade
# find their data from where the program is (so a staged or moved install
# still plays) and else in the folder named here.
include(GNUInstallDirs)
set(GFHIKE_BIN_DIR games CACHE STRING "Where the program is installed (under the prefix)")
set(GFHIKE_DATA_SUBDIR ${CMAKE_INSTALL_DATADIR}/games/gfhike2 CACHE STRING "Where its data is installed (under the prefix)")
set(GFHIKE_DATA_DIR ${CMAKE_INSTALL_PREFIX}/${GFHIKE_DATA_SUBDIR})
file(RELATIVE_PATH GFHIKE_DATA_FROM_BIN ${CMAKE_INSTALL_PREFIX}/${GFHIKE_BIN_DIR} ${GFHIKE_DATA_DIR})
