# kiv_core: the display-list layer (objects, display tree, states and telegrams, widgets).
file(GLOB kiv_core_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
sunreef_library(kiv_core SOURCES ${kiv_core_sources} LINKS lk_core lk_script lk_textures lk_windows lk_sound lk_assets lk_particles kiv_tweening)
