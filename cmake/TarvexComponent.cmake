# tarvex_component(<target> SOURCES <files...> [LIBRARIES <libs...>] [OUTPUT_NAME <name>] [DESTINATION <folder>])
#
# Builds a component: a Qt plugin (MODULE library) whose JSON metadata, named by
# Q_PLUGIN_METADATA in its sources, lists the programmatic identifiers it serves.
# It lands in the program folder's components/ unless DESTINATION names another.
# Only the plugin's entry points are exported; everything else stays hidden, so two
# components never clash over a symbol.
function(tarvex_component target)
  cmake_parse_arguments(arg "" "OUTPUT_NAME;DESTINATION" "SOURCES;LIBRARIES" ${ARGN})
  if(NOT arg_DESTINATION)
    set(arg_DESTINATION ${TARVEX_COMPONENTS_DIR})
  endif()
  if(NOT arg_OUTPUT_NAME)
    set(arg_OUTPUT_NAME ${target})
  endif()
  add_library(${target} MODULE ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES})
  target_link_options(${target} PRIVATE -Wl,--no-undefined)
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    OUTPUT_NAME ${arg_OUTPUT_NAME}
    LIBRARY_OUTPUT_DIRECTORY ${arg_DESTINATION}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
endfunction()
