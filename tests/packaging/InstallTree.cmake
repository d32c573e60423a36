# Installs the build into WORK/root with prefix /usr (as `make install DESTDIR=... PREFIX=/usr` does),
# checks the tree, then starts the installed program headless from another folder: it must find its
# data in the installed tree and draw the same main menu as the program in the build folder.
# desktop-file-validate and appstreamcli check the menu entry and the metadata when they are installed.
cmake_minimum_required(VERSION 3.25)
set(root ${WORK}/root)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/elsewhere)

function(fail message)
  message(FATAL_ERROR "install_tree: ${message}")
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${root} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  fail("cmake --install exited with ${status}: ${errors}")
endif()

# The tree: everything under the prefix, the program, the data and the desktop files.
set(app net.kiv.sunreef)
set(usr ${root}/usr)
set(expected
  ${GAMES_DIR}/sunreef
  ${DATA_DIR}/assets/strings.xml
  ${DATA_DIR}/assets/scripts/mainloop.lua
  ${DATA_DIR}/assets/fonts/reefsans.mvec
  ${SHARE_DIR}/applications/${app}.desktop
  ${SHARE_DIR}/metainfo/${app}.metainfo.xml
  ${SHARE_DIR}/icons/hicolor/scalable/apps/sunreef.svg
  ${MAN_DIR}/man6/sunreef.6.gz
  ${SHARE_DIR}/doc/sunreef/copyright
  ${SHARE_DIR}/doc/sunreef/changelog.gz)
foreach(size 16 24 32 48 64 128 256)
  list(APPEND expected ${SHARE_DIR}/icons/hicolor/${size}x${size}/apps/sunreef.png)
endforeach()
foreach(file ${expected})
  if(NOT EXISTS ${usr}/${file})
    fail("the install has no ${file}")
  endif()
endforeach()
foreach(size 16 24 32 48 64 128 256)
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  file(READ ${usr}/${SHARE_DIR}/icons/hicolor/${size}x${size}/apps/sunreef.png header HEX OFFSET 16 LIMIT 8)
  math(EXPR side "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REGEX REPLACE "^0x" "" side "${side}")
  string(LENGTH "${side}" length)
  math(EXPR pad "8 - ${length}")
  string(REPEAT "0" ${pad} zeros)
  if(NOT header STREQUAL "${zeros}${side}${zeros}${side}")
    fail("the ${size}x${size} icon is not ${size} pixels square (header ${header})")
  endif()
endforeach()
file(GLOB top RELATIVE ${root} ${root}/*)
if(NOT top STREQUAL "usr")
  fail("the install wrote outside its prefix: ${top}")
endif()
# The data is the assets folder, less the font licences (they are in the copyright file).
file(GLOB_RECURSE source_assets RELATIVE ${SOURCE_DIR}/assets ${SOURCE_DIR}/assets/*)
list(FILTER source_assets EXCLUDE REGEX "(^|/)LICENSE-[^/]*$")
file(GLOB_RECURSE installed_assets RELATIVE ${usr}/${DATA_DIR}/assets ${usr}/${DATA_DIR}/assets/*)
list(SORT source_assets)
list(SORT installed_assets)
if(NOT source_assets STREQUAL installed_assets)
  fail("the installed data differs from assets/")
endif()
file(READ ${usr}/${SHARE_DIR}/doc/sunreef/copyright copyright)
foreach(needed "License: Bitstream-Vera\n" "License: OFL-1.1\n" "SIL OPEN FONT LICENSE Version 1.1" "Bitstream, Inc.")
  string(FIND "${copyright}" "${needed}" at)
  if(at LESS 0)
    fail("the copyright file lacks '${needed}'")
  endif()
endforeach()

# The newest entries of the changelog and of the metadata name this version.
file(STRINGS ${SOURCE_DIR}/packaging/changelog first LIMIT_COUNT 1)
if(NOT first MATCHES "^sunreef \\(${VERSION}\\) ")
  fail("packaging/changelog starts with '${first}', not with version ${VERSION}")
endif()
file(READ ${usr}/${SHARE_DIR}/metainfo/${app}.metainfo.xml metainfo)
string(REGEX MATCH "<release version=\"[^\"]*\"" release "${metainfo}")
if(NOT release STREQUAL "<release version=\"${VERSION}\"")
  fail("the newest release in the metadata is ${release}, not ${VERSION}")
endif()

# --version, and every option of --help in the manual page.
set(installed_game ${usr}/${GAMES_DIR}/sunreef)
execute_process(COMMAND ${installed_game} --version OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT version STREQUAL "sunreef ${VERSION}")
  fail("--version says '${version}'")
endif()
execute_process(COMMAND ${installed_game} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
file(READ ${SOURCE_DIR}/packaging/sunreef.6 manual)
string(REPLACE "\\" "" manual "${manual}")
string(REGEX MATCHALL "\n  (-[-a-z]+=?|options=)" options "${help}")
string(REGEX MATCHALL ", --[-a-z]+" aliases "${help}")
list(APPEND options ${aliases})
list(LENGTH options count)
if(NOT status EQUAL 0 OR count LESS 10)
  fail("--help exited with ${status} and listed ${count} options:\n${help}")
endif()
foreach(option ${options})
  string(REGEX REPLACE "^[\n ,]+" "" option "${option}")
  string(FIND "${manual}" "${option}" at)
  if(at LESS 0)
    fail("the manual page does not describe ${option}")
  endif()
endforeach()

# The installed game, started from another folder with a relative user folder, and the game of the
# build folder: the same run must give the same picture of the main menu.
set(run --headless --strict --frames 60 --fixed-step 16 --seed 1)
execute_process(COMMAND ${installed_game} ${run} --user-dir user --screenshot installed.png
                WORKING_DIRECTORY ${WORK}/elsewhere RESULT_VARIABLE status ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  fail("the installed game exited with ${status}:\n${log}")
endif()
if(NOT log MATCHES "Game data: ${usr}/${DATA_DIR}/")
  fail("the installed game did not read the installed data:\n${log}")
endif()
if(NOT EXISTS ${WORK}/elsewhere/user/logfile.txt OR NOT EXISTS ${WORK}/elsewhere/installed.png)
  fail("the relative --user-dir and --screenshot did not land in the starting folder")
endif()
file(SIZE ${WORK}/elsewhere/installed.png picture_size)
if(picture_size LESS 50000)
  fail("the installed game's main menu is nearly empty (${picture_size} bytes)")
endif()
execute_process(COMMAND ${GAME} ${run} --user-dir ${WORK}/built-user --screenshot ${WORK}/built.png
                RESULT_VARIABLE status ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  fail("the game of the build folder exited with ${status}:\n${log}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/elsewhere/installed.png ${WORK}/built.png
                RESULT_VARIABLE different)
if(different)
  fail("the installed game drew another main menu than the build's (compare ${WORK}/elsewhere/installed.png "
       "with ${WORK}/built.png)")
endif()
file(GLOB_RECURSE installed_after RELATIVE ${usr}/${DATA_DIR}/assets ${usr}/${DATA_DIR}/assets/*)
list(SORT installed_after)
if(NOT installed_after STREQUAL installed_assets)
  fail("the game wrote into its data folder")
endif()

# The validators of the freedesktop formats, when installed (they are not needed for the build).
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
set(checked "")
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${usr}/${SHARE_DIR}/applications/${app}.desktop
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0 OR out MATCHES "error")
    fail("desktop-file-validate: ${out}")
  endif()
  list(APPEND checked desktop-file-validate)
endif()
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${usr}/${SHARE_DIR}/metainfo/${app}.metainfo.xml
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    fail("appstreamcli validate: ${out}")
  endif()
  list(APPEND checked appstreamcli)
endif()
if(checked)
  message(STATUS "install_tree: also checked with ${checked}")
else()
  message(STATUS "install_tree: desktop-file-validate and appstreamcli are not installed; their checks were skipped")
endif()
