#!/usr/bin/env bash
# The game's web build, called by ./blackjack once the desktop build has generated Resources/ and
# built the publisher server:
#   tools/web/web.sh build          the libraries (cached in build-web/deps) and the page in build-web/
#   tools/web/web.sh serve [PORT]   serves the page and the publisher's services on 127.0.0.1
#   tools/web/web.sh test           the browser tests (tests/web) in headless Chromium
#   tools/web/web.sh measure        the page's download size, first frame and frame rates
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
OUT="$ROOT/build-web"
PAGE="$OUT/platform/web"
SERVER="$ROOT/build/tools/publisher_server"

# emcc runs the system's node, which finds Debian's JavaScript modules only when told where.
export NODE_PATH=/usr/share/nodejs

say() { printf '[blackjack] %s\n' "$*" >&2; }

build_page() {
  "$ROOT/tools/web/build-deps.sh" "$OUT/deps" "$JOBS"
  if [ ! -f "$OUT/build.ninja" ]; then
    # Only the prefix's pkg-config files: the machine's own describe libraries for the desktop.
    PKG_CONFIG_LIBDIR="$OUT/deps/lib/pkgconfig" emcmake cmake -S "$ROOT" -B "$OUT" -G Ninja \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_FIND_ROOT_PATH="$OUT/deps" >"$OUT/configure.log"
  fi
  cmake --build "$OUT" -j "$JOBS" -- --quiet
}

serve_page() {
  local port="${1:-8080}"
  [ -f "$PAGE/blackjack.js" ] || { say "no web build: run ./blackjack web first"; return 1; }
  mkdir -p "$OUT/server"
  say "the game: http://127.0.0.1:$port/play/index.html (Ctrl+C stops the server)"
  exec "$SERVER" --host 127.0.0.1 --port "$port" --page "$PAGE" --db "$OUT/server/publisher.sqlite"
}

TESTS="$ROOT/tests/web"
install_driver() {
  [ -d "$TESTS/node_modules/pngjs" ] || (cd "$TESTS" && npm ci --no-audit --no-fund --loglevel=error)
}

test_page() {
  install_driver
  BLACKJACK_ROOT="$ROOT" node --test --test-concurrency=1 "$TESTS"/*.test.mjs
}

measure_page() {
  install_driver
  BLACKJACK_ROOT="$ROOT" node "$TESTS/measure.mjs"
}

case "${1:-}" in
  build) build_page ;;
  serve) shift; serve_page "$@" ;;
  test) test_page ;;
  measure) measure_page ;;
  *) say "usage: tools/web/web.sh build|serve [PORT]|test|measure"; exit 2 ;;
esac
