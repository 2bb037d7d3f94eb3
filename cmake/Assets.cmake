# build/assets is the game's resource directory, shared by every preset: the hand-written content and
# the fonts are copied there, and the bake adds the pictures and sounds.

cmake_path(GET PROJECT_BINARY_DIR PARENT_PATH build_root)
set(DUNMARROW_ASSETS ${build_root}/assets)

function(dunmarrow_copy_asset source path)
    set(target ${DUNMARROW_ASSETS}/${path})
    add_custom_command(OUTPUT ${target} DEPENDS ${source} COMMENT "Copying ${path}"
                       COMMAND ${CMAKE_COMMAND} -E copy ${source} ${target})
    set(copied_assets ${copied_assets} ${target} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE content CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/content ${PROJECT_SOURCE_DIR}/content/*)
foreach(path IN LISTS content)
    dunmarrow_copy_asset(${PROJECT_SOURCE_DIR}/content/${path} ${path})
endforeach()

set(font_folders opentype/yanone-kaffeesatz truetype/yanone-kaffeesatz truetype/paratype opentype/noto OTF TTF)
foreach(font YanoneKaffeesatz-Medium.otf YanoneKaffeesatz-Bold.otf PTN57F.ttf PTN77F.ttf NotoSansCJK-Bold.ttc)
    find_file(FONT_${font} ${font} PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES ${font_folders} REQUIRED)
    dunmarrow_copy_asset(${FONT_${font}} fonts/${font})
endforeach()

add_custom_target(content ALL DEPENDS ${copied_assets})
