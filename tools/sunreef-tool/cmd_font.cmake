# The font converter (FreeType, tool side only) and its "font" command.
if(TARGET Freetype::Freetype)
  add_library(sunreef_fontconv STATIC
    ${PROJECT_SOURCE_DIR}/tools/fonts/FontGeometry.cpp ${PROJECT_SOURCE_DIR}/tools/fonts/Mvc4Writer.cpp
    ${PROJECT_SOURCE_DIR}/tools/fonts/FtRaster.cpp ${PROJECT_SOURCE_DIR}/tools/fonts/FontConverter.cpp)
  target_include_directories(sunreef_fontconv PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(sunreef_fontconv PUBLIC Freetype::Freetype)
  target_link_libraries(sunreef-tool PRIVATE sunreef_fontconv)
  target_compile_definitions(sunreef-tool PRIVATE SUNREEF_TOOL_HAS_FREETYPE=1)
endif()
