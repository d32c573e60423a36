target_link_libraries(sunreef-tool PRIVATE lk_script)
