target_link_libraries(sunreef-tool PRIVATE lk_text lk_platform)
