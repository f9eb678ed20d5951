# korvanta_layer(<name> [FOLDERS <folder>...] [USES <target>...] [WRAPS <target>...])
#
# A static library korvanta_<name> of every source below FOLDERS (by default the current folder). USES shows in its
# headers; WRAPS is hidden behind them.
function(korvanta_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;USES;WRAPS" ${ARGN})
    if(NOT LAYER_FOLDERS)
        set(LAYER_FOLDERS .)
    endif()
    list(TRANSFORM LAYER_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${LAYER_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(korvanta_${name} STATIC ${sources})
    target_link_libraries(korvanta_${name} PUBLIC ${LAYER_USES} PRIVATE ${LAYER_WRAPS})
endfunction()
