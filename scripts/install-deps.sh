#!/usr/bin/env bash
# Installs, with apt-get, every Debian package that the build, the tests and the program need.
# Idempotent: when everything is present it only asks dpkg and returns at once.
set -euo pipefail

packages=(
  build-essential cmake make pkg-config ccache git
  qt6-base-dev libqt6opengl6-dev qt6-pdf-dev qt6-charts-dev qt6-multimedia-dev qt6-svg-dev
  libqt6svg6 qt6-qpa-plugins
  libsimdjson-dev poppler-utils libpoppler-cpp-dev
  fonts-liberation fonts-liberation2 fonts-dejavu-core libfontconfig-dev
  ffmpeg libavformat-dev libavcodec-dev libswscale-dev libavutil-dev libavfilter-dev libx264-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  libcurl4-openssl-dev python3 python3-pyftpdlib python3-openssl openssl python3-onnx
  libplist-dev libplist++-dev libical-dev libopencv-dev libopencv-contrib-dev
  qtkeychain-qt6-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth imagemagick
  clang-16 libclang-rt-16-dev clang-format
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
