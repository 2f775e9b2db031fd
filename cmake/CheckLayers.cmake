# Fails when a layer folder includes a header of a layer above it, or a third-party header outside the
# folders that may (docs/architecture.md, "Layers"), or when any file of the tree includes a socket header:
# the outside services are simulated and nothing may open a connection. Run as a build step before any layer library and as a
# test:  cmake -DSOURCE_DIR=<tree> [-DSTAMP=<file>] -P cmake/CheckLayers.cmake

cmake_minimum_required(VERSION 3.25)

# Lowest first. cardtable/rules is a layer of its own inside cardtable/.
set(layers platform foundation services profile cardtable/rules deals cardtable daily petrooms gamescene app)
# The rules core stands alone: its own headers and the standard library, nothing else.
set(standalone_layer cardtable/rules)
# Third-party headers and the layers that may include them directly.
set(third_party_pattern "^(SDL[^/]*\\.h|SDL2/.*|sqlite3\\.h|fribidi.*|nlohmann/.*|cairo.*|ft2build\\.h|zlib\\.h)$")
set(third_party_layers platform app)
string(REPLACE ";" " and " third_party_names "${third_party_layers}")
# Headers no file of the tree includes, layer or not.
set(network_pattern "^(sys/socket\\.h|netdb\\.h)$")
set(network_folders tools tests)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers: SOURCE_DIR not set")
endif()

# The layer a path inside the tree belongs to ("" for none): the longest layer folder it lies in.
function(layer_of path out)
  set(found "")
  foreach(layer IN LISTS layers)
    string(LENGTH "${layer}/" n)
    string(SUBSTRING "${path}" 0 ${n} head)
    if(head STREQUAL "${layer}/")
      string(LENGTH "${found}" have)
      string(LENGTH "${layer}" want)
      if(want GREATER have)
        set(found "${layer}")
      endif()
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(breaches "")
foreach(layer IN LISTS layers)
  if(NOT IS_DIRECTORY "${SOURCE_DIR}/${layer}")
    continue()
  endif()
  list(FIND layers "${layer}" rank)
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.hpp"
       "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(file IN LISTS files)
    layer_of("${file}" own)
    if(NOT own STREQUAL layer)
      continue()  # a file of a layer folder inside this one is checked as that layer's
    endif()
    file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
        continue()
      endif()
      # Kept apart: every MATCHES below overwrites the CMAKE_MATCH_ variables.
      set(quote "${CMAKE_MATCH_1}")
      set(header "${CMAKE_MATCH_2}")
      if(layer STREQUAL standalone_layer)
        if(quote STREQUAL "<" AND NOT header MATCHES "^[a-z_0-9]+$")
          string(APPEND breaches "  ${file}: <${header}> (${layer} includes only the standard library)\n")
        elseif(quote STREQUAL "\"" AND NOT header MATCHES "^${layer}/")
          string(APPEND breaches "  ${file}: \"${header}\" (${layer} includes only its own headers)\n")
        endif()
        continue()
      endif()
      if(header MATCHES "${network_pattern}")
        string(APPEND breaches "  ${file}: <${header}> (nothing opens a socket: the services are simulated)\n")
        continue()
      endif()
      if(quote STREQUAL "<")
        if(header MATCHES "${third_party_pattern}" AND NOT layer IN_LIST third_party_layers)
          string(APPEND breaches "  ${file}: <${header}> (only ${third_party_names} include it directly)\n")
        endif()
        continue()
      endif()
      layer_of("${header}" target)
      if(target STREQUAL "")
        continue()
      endif()
      list(FIND layers "${target}" target_rank)
      if(target_rank GREATER rank)
        string(APPEND breaches "  ${file}: \"${header}\" (${target} is above ${layer})\n")
      endif()
    endforeach()
  endforeach()
endforeach()

foreach(folder IN LISTS network_folders)
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.hpp"
       "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.c")
  list(FILTER files EXCLUDE REGEX "^tests/data/")  # fixtures of this check
  foreach(file IN LISTS files)
    file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*<(sys/socket|netdb)\\.h>")
    foreach(line IN LISTS lines)
      string(REGEX MATCH "<[^>]+>" header "${line}")
      string(APPEND breaches "  ${file}: ${header} (nothing opens a socket: the services are simulated)\n")
    endforeach()
  endforeach()
endforeach()

if(breaches)
  message(FATAL_ERROR "Layer breach: a folder reaches above its layer.\n${breaches}"
                      "A record the lower layer needs moves down (profile/); a screen action of a higher layer it asks "
                      "through a door of its own (foundation/Door.h) or a message.")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
