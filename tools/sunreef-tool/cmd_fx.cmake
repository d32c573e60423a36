target_link_libraries(sunreef-tool PRIVATE kiv_core lk_particles lk_platform)
