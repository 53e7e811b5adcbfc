#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing need, when missing.
# Sourced by ./play and ./check. Elsewhere than Debian it names what to install.

TESSARIN_BUILD_PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libfreetype-dev libvorbis-dev liblua5.1-0-dev
  libutf8proc-dev libpng-dev libjpeg-dev libgl-dev libx11-dev libcurl4-openssl-dev libzip-dev
  fonts-comfortaa fonts-open-sans
  librsvg2-bin imagemagick
  python3 python3-fonttools fluidsynth fluid-soundfont-gm sox libsox-fmt-base vorbis-tools
)
TESSARIN_TEST_PACKAGES=(
  libgtest-dev libgmock-dev clang-format xvfb xdotool openbox x11-utils
)

tessarin_install() {
  local wanted=("$@") missing=() pkg
  if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "This system has no Debian package manager. Install the equivalents of:" >&2
    echo "  ${wanted[*]}" >&2
    return 0
  fi
  for pkg in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq || return 1
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" || return 1
}
