#!/usr/bin/env bash
# Builds the game's libraries for the web (WebAssembly, Emscripten) from Debian's source packages
# into a prefix of static libraries with pkg-config files:
#   tools/web/build-deps.sh PREFIX [JOBS]
# The prefix is rebuilt only when its recipe changes: the source packages' versions, emcc's
# version or this script. Sources and their build trees live in PREFIX-src beside it.
set -euo pipefail

PREFIX="$(realpath -m "$1")"
JOBS="${2:-$(nproc 2>/dev/null || echo 2)}"
WORK="$PREFIX-src"
SOURCES=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer zlib libpng1.6 freetype tinyxml2 jansson rapidjson)

# emcc runs the system's node, which looks for Debian's JavaScript modules only when told where.
export NODE_PATH=/usr/share/nodejs

say() { printf '[web deps] %s\n' "$*" >&2; }

# Debian's source lists, kept apart from the machine's own apt sources.
APT=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$WORK/apt/sources"
     -o "Dir::State::Lists=$WORK/apt/lists")
fetch_source_lists() {
  mkdir -p "$WORK/apt/sources" "$WORK/apt/lists/partial" "$WORK/packages"
  # The machine's own Debian sources, as source-package sources: deb822 or one-line style.
  rm -f "$WORK/apt/sources/"*
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$WORK/apt/sources/debian-src.sources"
  else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$WORK/apt/sources/debian-src.list"
  fi
  apt-get "${APT[@]}" update -qq >/dev/null
}

# The recipe: each source package's .dsc name (name and version), emcc's version, this script.
recipe() {
  (cd "$WORK/packages" && apt-get "${APT[@]}" source --print-uris "${SOURCES[@]}" 2>/dev/null |
     grep -o "'[^']*\.dsc'" | tr -d "'" | xargs -n1 basename | sort)
  emcc --version | head -1
  sha256sum <"${BASH_SOURCE[0]}"
}

# Unpacks one source package's original tarball; prints the folder it made.
unpack() {
  local package="$1"
  (cd "$WORK/packages" && apt-get "${APT[@]}" source --download-only -qq "$package" >/dev/null 2>>"$WORK/apt.log")
  local tarball
  tarball="$(ls "$WORK/packages"/"${2:-$package}"_*.orig.tar.* | head -1)"
  local folder
  folder="$(tar tf "$tarball" | head -1 | cut -d/ -f1)"
  rm -rf "${WORK:?}/$folder"
  tar xf "$tarball" -C "$WORK"
  printf '%s\n' "$WORK/$folder"
}

# Runs a step with its output in a log, shown only when the step fails.
logged() {
  local log="$1"; shift
  "$@" >"$log" 2>&1 || { tail -30 "$log" >&2; say "failed: $*"; return 1; }
}

cmake_install() {
  local folder="$1"; shift
  logged "$folder/configure.log" emcmake cmake -S "$folder" -B "$folder/build-em" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
    -DBUILD_SHARED_LIBS=OFF "$@"
  logged "$folder/build.log" ninja -C "$folder/build-em" -j "$JOBS" install
}

# Static builds of the SDL satellites install no pkg-config file of their own.
write_pc() {
  local name="$1" version="$2" requires="$3"
  cat >"$PREFIX/lib/pkgconfig/$name.pc" <<EOF
prefix=$PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $name
Description: $name, built for the web
Version: $version
Requires: $requires
Libs: -L\${libdir} -l$name
Cflags: -I\${includedir}/SDL2
EOF
}

ZLIB=(-DZLIB_LIBRARY="$PREFIX/lib/libz.a" -DZLIB_INCLUDE_DIR="$PREFIX/include")

build_all() {
  local src
  src="$(unpack libsdl2)"
  say "SDL2 (most of its time goes to configure checks)"
  cmake_install "$src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF

  src="$(unpack zlib)"
  say "zlib, libpng, freetype"
  # Debian's zlib tarball lacks a file its CMake project needs; its configure script works.
  (cd "$src" && logged configure.log emconfigure ./configure --static --prefix="$PREFIX" &&
     logged build.log emmake make -j "$JOBS" libz.a && logged install.log emmake make install)
  src="$(unpack libpng1.6 libpng1.6)"
  cmake_install "$src" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF "${ZLIB[@]}"
  # freetype on the shared zlib: its own copy would clash with it at the game's link.
  src="$(unpack freetype)"
  cmake_install "$src" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_PNG=ON \
    -DFT_REQUIRE_ZLIB=ON "${ZLIB[@]}"

  say "SDL2_image, SDL2_ttf, SDL2_mixer"
  local sdl=(-DSDL2_DIR="$PREFIX/lib/cmake/SDL2")
  local off=()
  for format in JPG TIF WEBP AVIF JXL GIF LBM PCX PNM QOI SVG TGA XCF XPM XV; do off+=(-DSDL2IMAGE_$format=OFF); done
  src="$(unpack libsdl2-image)"
  cmake_install "$src" "${sdl[@]}" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_BMP=ON "${off[@]}" \
    -DPNG_PNG_INCLUDE_DIR="$PREFIX/include" -DPNG_LIBRARY="$PREFIX/lib/libpng16.a" "${ZLIB[@]}"
  write_pc SDL2_image "$(basename "$src" | cut -d- -f2)" "sdl2 libpng16"
  src="$(unpack libsdl2-ttf)"
  cmake_install "$src" "${sdl[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DFREETYPE_LIBRARY="$PREFIX/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$PREFIX/include/freetype2"
  write_pc SDL2_ttf "$(basename "$src" | cut -d- -f2)" "sdl2 freetype2"
  src="$(unpack libsdl2-mixer)"
  local codecs=()
  for codec in OPUS FLAC MOD MIDI MP3 VORBIS OGG CMD; do codecs+=(-DSDL2MIXER_$codec=OFF); done
  cmake_install "$src" "${sdl[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    "${codecs[@]}" -DSDL2MIXER_WAVE=ON
  write_pc SDL2_mixer "$(basename "$src" | cut -d- -f2)" sdl2

  say "tinyxml2, jansson, rapidjson"
  src="$(unpack tinyxml2)"
  cmake_install "$src" -Dtinyxml2_BUILD_TESTING=OFF
  src="$(unpack jansson)"
  cmake_install "$src" -DJANSSON_BUILD_DOCS=OFF -DJANSSON_EXAMPLES=OFF -DJANSSON_WITHOUT_TESTS=ON
  # rapidjson is headers only.
  src="$(unpack rapidjson)"
  cp -r "$src/include/rapidjson" "$PREFIX/include/"
}

mkdir -p "$WORK"
if ! fetch_source_lists; then
  # Offline: a prefix already built is good enough; without one there is nothing to build from.
  [ -f "$PREFIX/recipe.txt" ] && { say "source lists unreachable; keeping the built prefix"; exit 0; }
  say "cannot read Debian's source package lists"; exit 1
fi
wanted="$(recipe)"
if [ -f "$PREFIX/recipe.txt" ] && [ "$(cat "$PREFIX/recipe.txt")" = "$wanted" ]; then exit 0; fi
say "building the libraries into $PREFIX (a few minutes, once)"
started=$SECONDS
rm -rf "$PREFIX"
mkdir -p "$PREFIX/lib/pkgconfig"
build_all
printf '%s\n' "$wanted" >"$PREFIX/recipe.txt"
say "libraries built in $(( SECONDS - started )) s"
