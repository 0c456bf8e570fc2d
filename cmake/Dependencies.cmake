find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

# Each becomes the target PkgConfig::<module>.
foreach(module
    RapidJSON zlib pugixml libzip
    glesv2 egl libpng libjpeg tinyobjloader freetype2 harfbuzz openal vorbisfile libcurl
    sdl2 cpp-httplib sqlite3 libcrypto)
  pkg_check_modules(${module} REQUIRED QUIET IMPORTED_TARGET ${module})
endforeach()

find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Java REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
