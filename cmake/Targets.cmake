# Gives a target every .cpp file below the folders named, the project's include root and its warnings.
function(saltpaw_sources target)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
endfunction()

# Parses what nearly every file of a target includes once instead of for each, which halves a cold build.
option(SALTPAW_PRECOMPILE "Use precompiled headers" OFF)
function(saltpaw_precompile target)
    if(SALTPAW_PRECOMPILE)
        target_precompile_headers(${target} PRIVATE
            <engine/app/Log.h> <engine/assets/Fields.h> <engine/scene/Template.h> <engine/scene/World.h> ${ARGN})
    endif()
endfunction()
