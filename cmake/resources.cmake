# Everything the game loads at run time is gathered in one folder beside the programs.
set(GLYPHSPIN_RESOURCES ${PROJECT_BINARY_DIR}/resources)
file(MAKE_DIRECTORY ${GLYPHSPIN_RESOURCES})
add_custom_target(resources ALL)

# glyphspin_resource(name COMMAND ... DEPENDS ...) runs a command that writes into the resources, and
# runs it again only when one of its inputs has changed.
function(glyphspin_resource name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMMAND;DEPENDS")
    set(stamp ${PROJECT_BINARY_DIR}/${name}.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        # The font libraries keep their caches until exit, which is no leak of ours.
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 ${arg_COMMAND}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${arg_DEPENDS}
        COMMENT "Making the ${name}"
        VERBATIM)
    add_custom_target(${name} DEPENDS ${stamp})
    add_dependencies(resources ${name})
endfunction()

set(fonts
    /usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf
    /usr/share/fonts/truetype/open-sans/OpenSans-CondBold.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf)
file(MAKE_DIRECTORY ${GLYPHSPIN_RESOURCES}/fonts)
glyphspin_resource(fonts COMMAND ${CMAKE_COMMAND} -E copy ${fonts} ${GLYPHSPIN_RESOURCES}/fonts DEPENDS ${fonts})

file(GLOB puzzle_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/puzzles/*)
glyphspin_resource(puzzles
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/puzzles ${GLYPHSPIN_RESOURCES}/puzzles
    DEPENDS ${puzzle_files})

glyphspin_resource(settings
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/content/settings.json ${GLYPHSPIN_RESOURCES}
    DEPENDS ${PROJECT_SOURCE_DIR}/content/settings.json)
