# The picture sets and the fonts: named by generated headers, drawn and embedded by the build.

set(picture_table ${PROJECT_SOURCE_DIR}/assets/pictures.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${picture_table})

# Sets `picture_sets` to the sets' names, and `pictures_of_<set>` to the names in each.
file(STRINGS ${picture_table} rows REGEX "^[^#]")
foreach(row IN LISTS rows)
    if(row MATCHES "^\\[(.+)\\]")
        set(picture_set ${CMAKE_MATCH_1})
        list(APPEND picture_sets ${picture_set})
    elseif(row MATCHES "^[^ ]+")
        list(APPEND pictures_of_${picture_set} ${CMAKE_MATCH_0})
    endif()
endforeach()

function(kamro_find_font variable file)
    find_file(${variable} ${file} PATHS /usr/share/fonts/truetype NO_DEFAULT_PATH REQUIRED
        PATH_SUFFIXES dejavu material-design-icons-iconfont roboto/unhinted/RobotoTTF)
endfunction()

# Gives a QML module the class "assets/<set>.h" for each picture set.
function(kamro_name_pictures target)
    set(folder ${PROJECT_BINARY_DIR}/generated)
    foreach(class IN LISTS picture_sets)
        list(TRANSFORM pictures_of_${class} REPLACE ".+"
            "    KIT_CONSTANT(QString, \\0, \"image://picture/${class}/\\0\")" OUTPUT_VARIABLE constants)
        list(JOIN constants "\n" constants)
        configure_file(${PROJECT_SOURCE_DIR}/cmake/PictureSet.h.in ${folder}/assets/${class}.h @ONLY)
        target_sources(${target} PRIVATE ${folder}/assets/${class}.h)
    endforeach()
    target_include_directories(${target} PUBLIC ${folder} PRIVATE ${folder}/assets)
endfunction()

# Embeds each picture as ":/assets/<density>/<set>/<name>.png".
function(kamro_embed_pictures target)
    set(folder ${PROJECT_BINARY_DIR}/assets)
    foreach(density 160 240 320 480)
        foreach(class IN LISTS picture_sets)
            list(TRANSFORM pictures_of_${class} REPLACE ".+" "${folder}/${density}/${class}/\\0.png"
                OUTPUT_VARIABLE files)
            list(APPEND pictures ${files})
        endforeach()
    endforeach()

    kamro_find_font(ICON_FONT MaterialIcons-Regular.ttf)
    file(GLOB drawings CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/svg/*.svg)
    add_custom_command(OUTPUT ${pictures} DEPENDS kamro-render-pictures ${picture_table} ${drawings}
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:kamro-render-pictures> ${picture_table} ${ICON_FONT} ${folder}
        COMMENT "Drawing the pictures")
    qt_add_resources(${target} pictures PREFIX /assets BASE ${folder} FILES ${pictures})
endfunction()

# Embeds the text fonts under ":/fonts", uncompressed so that the start need not unpack them.
function(kamro_embed_fonts target)
    foreach(font DejaVuSans DejaVuSans-Bold Roboto-Bold Roboto-Regular)
        kamro_find_font(FONT_${font} ${font}.ttf)
        set_source_files_properties(${FONT_${font}} PROPERTIES QT_RESOURCE_ALIAS ${font}.ttf)
        list(APPEND fonts ${FONT_${font}})
    endforeach()
    qt_add_resources(${target} fonts PREFIX /fonts FILES ${fonts} OPTIONS --no-compress)
endfunction()
