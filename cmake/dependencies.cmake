find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(engine_libraries REQUIRED IMPORTED_TARGET
                  glesv2 egl freetype2 jsoncpp zlib expat libcurl stb)
if(NOT CMAKE_CROSSCOMPILING)
  pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
endif()
find_library(BOX2D_LIBRARY box2d REQUIRED)
find_path(JNI_INCLUDE_DIR jni.h PATHS /usr/lib/jvm/default-java/include REQUIRED NO_CMAKE_FIND_ROOT_PATH)
