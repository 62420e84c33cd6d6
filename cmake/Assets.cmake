# Bakes every SVG sheet and font into one pack, and embeds the pack in the `assets` library.

find_program(SARVENTO_PYTHON python3 HINTS /usr/bin REQUIRED)  # The system's own, which has python3-pil.
set(SARVENTO_BAKE_CACHE ${PROJECT_SOURCE_DIR}/build/bake-cache CACHE PATH "Baked pictures, shared by all presets")

set(baker ${PROJECT_SOURCE_DIR}/tools/bake.py)
set(pictures ${PROJECT_SOURCE_DIR}/assets/pictures)
set(baked ${CMAKE_BINARY_DIR}/baked)
set(packs)

file(GLOB sheets CONFIGURE_DEPENDS RELATIVE ${pictures} ${pictures}/*/*.svg)
foreach(sheet IN LISTS sheets)
    cmake_path(GET sheet PARENT_PATH folder)
    file(GLOB definitions ${pictures}/defs.svg ${pictures}/${folder}/*.svg)
    add_custom_command(
        OUTPUT ${baked}/${sheet}.pack
        COMMAND ${SARVENTO_PYTHON} ${baker} sheet ${pictures}/${sheet} ${baked}/${sheet}.pack ${SARVENTO_BAKE_CACHE}
        DEPENDS ${baker} ${definitions}
        COMMENT "Baking ${sheet}")
    list(APPEND packs ${baked}/${sheet}.pack)
endforeach()

set(fonts)
foreach(font BebasNeue-Bold LeagueSpartan-SemiBold RobotoSlab-Bold LobsterTwo-Bold LinLibertine_RB)
    find_file(SARVENTO_FONT_${font} ${font}.otf PATHS /usr/share/fonts/opentype
              PATH_SUFFIXES bebas-neue league-spartan roboto/slab lobstertwo linux-libertine REQUIRED)
    list(APPEND fonts ${SARVENTO_FONT_${font}})
endforeach()

add_custom_command(
    OUTPUT ${baked}/assets.pack
    COMMAND ${SARVENTO_PYTHON} ${baker} join ${baked}/assets.pack ${packs} ${fonts}
    DEPENDS ${baker} ${packs} ${fonts}
    COMMENT "Packing the assets")

add_library(assets STATIC ${PROJECT_SOURCE_DIR}/src/runtime/assets/assets.cpp ${baked}/assets.pack)
target_include_directories(assets PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(assets PRIVATE SARVENTO_ASSET_PACK="${baked}/assets.pack")
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/runtime/assets/assets.cpp
                            PROPERTIES OBJECT_DEPENDS ${baked}/assets.pack)
