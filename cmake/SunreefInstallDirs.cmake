# Where `make install` and the .deb put the game, Debian's way for games:
#   <prefix>/games/sunreef and its data in <prefix>/share/games/sunreef/assets.
# The program finds its data through the path from its own folder to the data folder, compiled in as
# SUNREEF_DATA_FROM_EXE ("../share/games/sunreef"): relative, so an installed tree can be moved whole.
include(GNUInstallDirs)
set(SUNREEF_INSTALL_GAMESDIR "games" CACHE STRING "Folder of the game program, relative to the install prefix")
set(SUNREEF_INSTALL_DATADIR "${CMAKE_INSTALL_DATAROOTDIR}/games/sunreef"
    CACHE STRING "Folder of the game's data (it holds assets/), relative to the install prefix")
foreach(dir SUNREEF_INSTALL_GAMESDIR SUNREEF_INSTALL_DATADIR)
  if(IS_ABSOLUTE "${${dir}}")
    message(FATAL_ERROR "${dir} must be relative to the install prefix, not ${${dir}}")
  endif()
endforeach()
file(RELATIVE_PATH SUNREEF_DATA_FROM_EXE "/prefix/${SUNREEF_INSTALL_GAMESDIR}" "/prefix/${SUNREEF_INSTALL_DATADIR}")
