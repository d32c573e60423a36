target_link_libraries(sunreef-tool PRIVATE kiv_tweening)
