target_link_libraries(sunreef-tool PRIVATE lk_textures lk_script lk_text lk_platform)
