# Sets `result` to every C++ source under the given folders.
function(kavo_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of the sources under FOLDERS. It BUILDS_ON our own targets, which its users see too, and
# USES outside libraries, which they do not.
function(kavo_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;BUILDS_ON;USES" ${ARGN})
  kavo_sources(sources ${ARG_FOLDERS})
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_BUILDS_ON})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_BUILDS_ON} PRIVATE ${ARG_USES})
endfunction()
