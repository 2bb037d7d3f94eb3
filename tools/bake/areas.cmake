# Writes to OUTPUT the table of the comma-separated AREAS. An area's fingerprint is a hash of its folder's sources
# and of every folder that they include, directly or not: its recipes run again when that changes.
cmake_minimum_required(VERSION 3.25)

set(root ${CMAKE_CURRENT_LIST_DIR})

function(fingerprint area result)
    set(waiting ${area})
    set(seen ${area})
    set(hashes "")
    while(waiting)
        list(POP_FRONT waiting folder)
        file(GLOB_RECURSE files ${root}/${folder}/*.cpp ${root}/${folder}/*.hpp)
        if(folder STREQUAL "rules")
            file(GLOB files ${root}/../../src/rules/unit_*)
        endif()
        foreach(file IN LISTS files)
            file(SHA1 ${file} hash)
            string(APPEND hashes ${hash})
            file(STRINGS ${file} included REGEX "^#include \"[a-z_]+/")
            list(TRANSFORM included REPLACE "^#include \"([a-z_]+)/.*" "\\1")
            list(REMOVE_DUPLICATES included)
            list(REMOVE_ITEM included ${seen})
            list(APPEND waiting ${included})
            list(APPEND seen ${included})
        endforeach()
    endwhile()
    string(SHA1 hash "${hashes}")
    set(${result} ${hash} PARENT_SCOPE)
endfunction()

string(REPLACE "," ";" areas "${AREAS}")
foreach(area IN LISTS areas)
    fingerprint(${area} hash)
    string(APPEND declarations "namespace ${area} { void addRecipes(Cookbook&); }\n")
    string(APPEND rows "        {\"${area}\", \"${hash}\", ${area}::addRecipes},\n")
endforeach()

file(WRITE ${OUTPUT} "#include \"core/oven.hpp\"

namespace bake {
${declarations}
std::vector<Area> allAreas() {
    return {
${rows}    };
}
}
")
