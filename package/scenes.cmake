# Scene files of the sample package: every package/scenes/**/*.json (the scene-file writer's
# description) becomes the .scnb of the same relative path under the package root.
file(GLOB_RECURSE scene_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/scenes/*.json)
set(scene_outputs)
foreach(src ${scene_sources})
    file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR}/scenes ${src})
    string(REGEX REPLACE "\\.json$" ".scnb" rel "${rel}")
    vudi_package_output(scene_outputs ${VUDI_PACKAGE_DIR}/${rel} scenewriter_cli ${src}
                        ${src} ${VUDI_PACKAGE_DIR}/${rel})
endforeach()
if(scene_outputs)
    add_custom_target(package_scenes DEPENDS ${scene_outputs})
    add_dependencies(sample_package package_scenes)
endif()
