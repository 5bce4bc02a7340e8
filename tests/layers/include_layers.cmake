# Checks every #include "area/..." under SOURCE_DIR against the layers the map of the code
# draws (docs/architecture.md): a library may include only its own headers and those of the
# libraries below it, and a widgets folder those of its logic and of the widgets below. Every
# library finds headers from src/, so without this check an include from above would compile.
#
#   cmake -DSOURCE_DIR=<src> -P include_layers.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# What each area may include, itself and everything its layers below may include.
set(allowed_platform platform)
set(allowed_platform/widgets platform/widgets ${allowed_platform})
set(allowed_pricing pricing ${allowed_platform})
set(allowed_pricingdb pricingdb ${allowed_pricing})
set(allowed_engine engine ${allowed_pricing})
set(allowed_components/contracts components/contracts ${allowed_platform})
set(allowed_drawing_link drawing_link ${allowed_engine} ${allowed_components/contracts})
set(allowed_drawing_link/widgets drawing_link/widgets ${allowed_drawing_link} ${allowed_platform/widgets})
set(allowed_context context ${allowed_drawing_link} ${allowed_pricingdb})
set(allowed_context/widgets context/widgets ${allowed_context} ${allowed_platform/widgets})
set(allowed_startup startup ${allowed_context})
set(allowed_startup/widgets startup/widgets ${allowed_startup} ${allowed_context/widgets})
set(allowed_quotation quotation ${allowed_startup})
set(allowed_quotation/widgets quotation/widgets ${allowed_quotation} ${allowed_startup/widgets}
    ${allowed_drawing_link/widgets})
set(allowed_editor editor ${allowed_context})
set(allowed_editor/widgets editor/widgets ${allowed_editor} ${allowed_context/widgets})
set(allowed_book book ${allowed_context})
set(allowed_book/widgets book/widgets ${allowed_book} ${allowed_context/widgets})
# The components see the program only through their contracts, and share the few headers at
# the top of their folder; the quotation list's report reads its own table through the pricing
# database's connection.
set(allowed_components components ${allowed_platform})
set(shared_by_components ${allowed_components} ${allowed_components/contracts})
set(allowed_components/rules_wizard components/rules_wizard ${shared_by_components} ${allowed_platform/widgets})
set(allowed_components/help_viewer components/help_viewer ${shared_by_components} ${allowed_platform/widgets})
set(allowed_components/corel_drawing components/corel_drawing ${shared_by_components})
set(allowed_components/quote_printing components/quote_printing ${shared_by_components} ${allowed_platform/widgets}
    ${allowed_pricingdb})

# The area of a path below src/: "x/widgets" for a widgets folder, "components/x" for a
# component, else its first folder.
function(area_of path out)
  if(path MATCHES "^([a-z_]+)/widgets/")
    set(${out} "${CMAKE_MATCH_1}/widgets" PARENT_SCOPE)
  elseif(path MATCHES "^components/([a-z_]+)/")
    set(${out} "components/${CMAKE_MATCH_1}" PARENT_SCOPE)
  elseif(path MATCHES "^([a-z_]+)/")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(violations 0)
foreach(source IN LISTS sources)
  area_of("${source}" from)
  # main() builds everything.
  if(from STREQUAL "" OR from STREQUAL "app")
    continue()
  endif()
  if(NOT DEFINED allowed_${from})
    message(SEND_ERROR "${source}: its folder is in no layer; add it to include_layers.cmake and the map")
    math(EXPR violations "${violations} + 1")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[a-z_]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*$" "\\1" header "${line}")
    area_of("${header}" to)
    if(NOT to IN_LIST allowed_${from})
      message(SEND_ERROR "${source} includes ${header}: ${from} may not use ${to}")
      math(EXPR violations "${violations} + 1")
    endif()
  endforeach()
endforeach()
if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) run against the layers")
endif()
