#!/usr/bin/env bash
# Installs what is missing, builds Vimbalo and starts it in the sample school's data folder.
# The folder (default ~/vimbalo-ecole-exemple, or the first argument) is prepared on first use.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/environnement.sh
vimbalo_locale
scripts/install-deps.sh

cmake --preset dev
cmake --build --preset dev -j "$(nproc)" --target vimbalo vimbalo-ecole-exemple

bin="$PWD/build/app"
dossier="${1:-$HOME/vimbalo-ecole-exemple}"
mkdir -p "$dossier"
cd "$dossier"
"$bin/vimbalo-ecole-exemple"
echo "Dossier des données : $dossier"
exec "$bin/vimbalo" "$PWD"
