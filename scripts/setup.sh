#!/usr/bin/env bash
# Installs what building and testing Quorvane needs, from Debian's packages, when missing.
set -euo pipefail

packages=(
  cmake ninja-build ccache g++ clang libclang-rt-14-dev pkg-config python3 openssl
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-svg-dev
  libgl-dev libxcb1-dev libsqlite3-dev libxcb-damage0-dev libxcb-xtest0-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  xvfb xauth xdotool xclip libxtst6 libxi6 x11-utils openbox xfwm4 imagemagick weston qt6-wayland qt6-gtk-platformtheme
  fonts-liberation fonts-noto-color-emoji fonts-wqy-microhei fonts-ipafont-gothic
  # What a screen reader reads of the game, for the journeys that read it as one does.
  at-spi2-core python3-gi gir1.2-atspi-2.0 python3-pyatspi
  desktop-file-utils appstream dpkg-dev file lintian
  # What a player's desktop brings beside the game: Mesa's graphics drivers and an input
  # method framework, so that every test runs in the world players have.
  libgl1-mesa-dri libegl-mesa0 mesa-vulkan-drivers ibus
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
