#!/usr/bin/env bash
# Installs what building and testing Kestrova needs on Debian 12, only what is missing.
set -eu
packages=(
  make cmake mingw-w64 g++-mingw-w64-i686 googletest
  wine wine32:i386 wine64 libasound2:i386 libasound2-plugins:i386
  xvfb xauth x11-utils x11-xserver-utils xdotool imagemagick
  libgl1:i386 libgl1-mesa-dri:i386 libglx-mesa0:i386
  python3 python3-cairo fonts-dejavu-core
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=
[ "$(id -u)" -ne 0 ] && sudo=sudo
echo "Installing: ${missing[*]}"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $sudo dpkg --add-architecture i386
fi
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
