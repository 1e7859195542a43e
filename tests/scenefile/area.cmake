# Fixtures are written with the scene-file writer.
target_link_libraries(test_${area} PRIVATE scenewriter)
