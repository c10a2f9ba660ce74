#!/usr/bin/env bash
# Installs the Debian packages Vimbalo needs to build, run and test. Asks apt only when one is missing.
set -euo pipefail
. "$(dirname "$0")/environnement.sh"

packages=(
  g++ cmake ninja-build pkg-config clang-format
  clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-sil-andika fonts-opendyslexic
  qt6-speech-dev qt6-declarative-dev libqt6texttospeech6 qt6-speech-speechd-plugin
  speech-dispatcher speech-dispatcher-espeak-ng pulseaudio pulseaudio-utils
  sshfs openssh-server openssh-client
  xvfb xauth xdotool x11-utils x11-xkb-utils xkb-data imagemagick poppler-utils
  dpkg-dev file desktop-file-utils appstream librsvg2-bin lintian
  g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 googletest
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installation de : ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
