# What every target shares: the include root, glm and fmt.
add_library(corvallen_base INTERFACE)
target_include_directories(corvallen_base INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(corvallen_base INTERFACE fmt::fmt glm::glm)

# corvallen_precompile(NAME HEADERS...): a target that only owns a precompiled header for others to reuse.
function(corvallen_precompile name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE corvallen_base)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(CORVALLEN_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <vector> <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>)
corvallen_precompile(corvallen_pch ${CORVALLEN_COMMON_HEADERS})

# corvallen_library(NAME DEPENDENCIES...): a static library whose folders add their own sources to it.
function(corvallen_library name)
    add_library(${name} STATIC)
    target_link_libraries(${name} PUBLIC corvallen_base ${ARGN})
    target_precompile_headers(${name} REUSE_FROM corvallen_pch)
endfunction()
