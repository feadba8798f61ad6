# Every third-party library, as a target named third_party::<name>.

find_package(PkgConfig REQUIRED)

function(marovane_import name)
    cmake_parse_arguments(ARG "" "HEADER" "PKG_CONFIG;LINK" ${ARGN})
    add_library(third_party::${name} INTERFACE IMPORTED)

    if(ARG_PKG_CONFIG)
        pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${ARG_PKG_CONFIG})
        target_link_libraries(third_party::${name} INTERFACE PkgConfig::${name})
    else()
        find_path(${name}_INCLUDE_DIR ${ARG_HEADER} REQUIRED)
        target_include_directories(third_party::${name} INTERFACE ${${name}_INCLUDE_DIR})
        target_link_libraries(third_party::${name} INTERFACE ${ARG_LINK})
    endif()
endfunction()

marovane_import(benchmark PKG_CONFIG benchmark)
marovane_import(bullet HEADER bullet/btBulletCollisionCommon.h LINK BulletDynamics-float64 BulletCollision-float64 LinearMath-float64)
marovane_import(crypto PKG_CONFIG libcrypto)
marovane_import(fluidsynth HEADER fluidsynth.h LINK fluidsynth)
marovane_import(fmt PKG_CONFIG fmt)
marovane_import(freetype PKG_CONFIG freetype2)
marovane_import(gles PKG_CONFIG glesv2)
marovane_import(glm HEADER glm/glm.hpp)
marovane_import(gtest HEADER gtest/gtest.h LINK gmock gtest)
marovane_import(harfbuzz PKG_CONFIG harfbuzz)
marovane_import(json HEADER nlohmann/json.hpp)
marovane_import(meshoptimizer HEADER meshoptimizer.h LINK meshoptimizer)
# For benchmarks only: a CPU painting library whose dab rate a repaint is measured against.
marovane_import(cpu_painting HEADER libmypaint/mypaint-brush.h LINK mypaint)
marovane_import(openal PKG_CONFIG openal)
marovane_import(pugixml PKG_CONFIG pugixml)
marovane_import(recast HEADER recastnavigation/Recast.h LINK DetourCrowd Detour Recast)
marovane_import(sdl HEADER SDL2/SDL.h LINK SDL2)
marovane_import(sdl_image HEADER SDL2/SDL_image.h LINK SDL2_image SDL2)
marovane_import(spdlog PKG_CONFIG spdlog)
marovane_import(spng PKG_CONFIG spng)
marovane_import(tinygltf HEADER tiny_gltf.h LINK third_party::json)
marovane_import(tbb PKG_CONFIG tbb)
marovane_import(unibreak PKG_CONFIG libunibreak)
marovane_import(utf8proc HEADER utf8proc.h LINK utf8proc)
marovane_import(yaml PKG_CONFIG yaml-cpp)
marovane_import(zlib PKG_CONFIG zlib)

# Bullet's headers include each other from their own folder.
target_include_directories(third_party::bullet INTERFACE ${bullet_INCLUDE_DIR}/bullet)

# In single precision its rays miss the faces of a large box by centimetres.
target_compile_definitions(third_party::bullet INTERFACE BT_USE_DOUBLE_PRECISION)

# Its headers include each other from their own folder.
target_include_directories(third_party::cpu_painting INTERFACE ${cpu_painting_INCLUDE_DIR}/libmypaint)
