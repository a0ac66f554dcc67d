# The libraries of the browser build, built for the web from Debian's sources by scripts/web/libraries into
# GAME_WEB_PREFIX, under the names the desktop build finds them by.
set(GAME_WEB_PREFIX "" CACHE PATH "The libraries built for the web (scripts/web/libraries)")
if(NOT EXISTS "${GAME_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "GAME_WEB_PREFIX (${GAME_WEB_PREFIX}) holds no web libraries: build them with scripts/setup Web")
endif()

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${GAME_WEB_PREFIX}/include/SDL2)
foreach(library SDL2_image SDL2_ttf SDL2_mixer freetype SDL2)
  target_link_libraries(PkgConfig::SDL2 INTERFACE ${GAME_WEB_PREFIX}/lib/lib${library}.a)
endforeach()

# Several folders use SQLite as the desktop build finds it: in a folder every compilation sees.
add_library(PkgConfig::SQLITE INTERFACE IMPORTED)
include_directories(SYSTEM ${GAME_WEB_PREFIX}/include)
target_link_libraries(PkgConfig::SQLITE INTERFACE ${GAME_WEB_PREFIX}/lib/libsqlite3.a)

add_library(PkgConfig::IMGUI INTERFACE IMPORTED)
target_include_directories(PkgConfig::IMGUI INTERFACE ${GAME_WEB_PREFIX}/include/imgui)
target_link_libraries(PkgConfig::IMGUI INTERFACE ${GAME_WEB_PREFIX}/lib/libimgui.a)

# Header-only libraries come from the system's include folder, seen through links that show only them
# (the rest of that folder is the desktop's C library).
set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(folder nlohmann tweeny)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: scripts/setup installs its Debian package")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${host_headers}/${folder} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${host_headers})
# tweeny is included by the engine without a target of its own.
include_directories(SYSTEM ${host_headers})

# Stand-ins for the C++20 library pieces the toolchain's C++ library lacks (web/compat).
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/compat)
# Clang finds those under std::experimental and warns that it will stop doing so.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# The whole program: C++ exceptions caught (JSON parsing reports errors with them), no threads; the
# coroutines' hand-over from one to the next is a WebAssembly tail call (Chrome 112, Firefox 121, Safari 18.2).
add_compile_options(-fexceptions -mtail-call)
add_link_options(-fexceptions -mtail-call)

# emcc's JavaScript optimiser needs Debian's node modules (acorn), which a Node.js from elsewhere does not
# look for by itself.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# Work 1 links whole (its stage types register themselves); CMake knows how only for the desktop linkers.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
