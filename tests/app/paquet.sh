#!/usr/bin/env bash
# Builds the Debian package and unpacks it into a scratch root, then checks what a school's
# computer gets: computed dependencies, the installed files, the command line, and the first
# start of the installed program on an account that has never run it.
# usage: paquet.sh CPACK CPACK_CONFIG ARTEFACTS [durci|non-durci]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cpack=$1
config=$2
art=$3
durci=${4:-durci}
rm -rf "$art"
mkdir -p "$art"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
  echo "ÉCHEC: $*" >&2
  exit 1
}

# The package.
"$cpack" --config "$config" -B "$tmp/sortie" >"$art/cpack.log" 2>&1 || {
  cat "$art/cpack.log"
  fail "cpack n'a pas construit le paquet"
}
debs=("$tmp/sortie"/vimbalo_*_"$(dpkg --print-architecture)".deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "paquet attendu: $(ls "$tmp/sortie")"
deb=${debs[0]}
dpkg-deb -I "$deb" >"$art/dpkg-deb-I.txt"
depends=$(dpkg-deb -f "$deb" Depends)
for paquet in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
  qt6-translations-l10n fonts-liberation; do
  tr ',|' '\n\n' <<<"$depends" | awk '{print $1}' | grep -qxF "$paquet" ||
    fail "Depends sans $paquet: $depends"
done
# Versions computed from the binary's symbols, not typed by hand.
grep -Eq 'libqt6widgets6 \(>= [0-9.]+\)' <<<"$depends" || fail "Depends sans versions: $depends"

# What a Debian maintainer would accept: lintian finds no error and no warning.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$art/lintian.txt" 2>&1 || {
  cat "$art/lintian.txt"
  fail "lintian"
}
# And a hardened build's binary is hardened as Debian's are: none of lintian's hardening tags,
# even the informational ones (a sanitizer build goes without the flags).
if [ "$durci" = durci ]; then
  lintian --display-info --tag-display-limit 0 "$deb" >"$art/lintian-info.txt" 2>&1 || true
  if grep -E 'hardening-no-' "$art/lintian-info.txt"; then
    fail "binaire sans durcissement"
  fi
fi

# Unpacked into a scratch root: the machine itself is not touched.
root=$tmp/racine
dpkg -x "$deb" "$root"
for f in usr/bin/vimbalo usr/share/applications/org.vimbalo.Vimbalo.desktop \
  usr/share/metainfo/org.vimbalo.Vimbalo.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/org.vimbalo.Vimbalo.svg usr/share/doc/vimbalo/README.md \
  usr/share/doc/vimbalo/copyright usr/share/doc/vimbalo/changelog.gz \
  usr/share/man/man1/vimbalo.1.gz; do
  [ -f "$root/$f" ] || fail "fichier absent du paquet: /$f"
done
# The changelog's latest entry is the package's version.
version=$(dpkg-deb -f "$deb" Version)
journal=$(zcat "$root/usr/share/doc/vimbalo/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$journal" = "$version" ] || fail "changelog à la version $journal, paquet $version"
grep -qx '<project_license>GPL-3.0-or-later</project_license>' <(
  sed 's/^ *//' "$root/usr/share/metainfo/org.vimbalo.Vimbalo.metainfo.xml"
) || fail "la fiche du catalogue ne dit pas la licence GPL-3.0-or-later"
bin=$root/usr/bin/vimbalo
file -b "$bin" | grep -q '^ELF .*, stripped' || fail "binaire: $(file -b "$bin")"
file -b "$root/usr/share/icons/hicolor/scalable/apps/org.vimbalo.Vimbalo.svg" |
  grep -q 'SVG Scalable Vector Graphics image' || fail "l'icône n'est pas un SVG"
out=$(desktop-file-validate --no-hints "$root/usr/share/applications/org.vimbalo.Vimbalo.desktop") &&
  [ -z "$out" ] || fail "desktop-file-validate: $out"
appstreamcli validate-tree --no-net "$root" >"$art/validate-tree.txt" 2>&1 || {
  cat "$art/validate-tree.txt"
  fail "appstreamcli validate-tree"
}

# The command line answers on the terminal, with no display at all, and creates nothing.
maison=$tmp/maison-terminal
terminal=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_DATA_HOME -u VIMBALO_DOSSIER
  HOME="$maison")
[ "$("${terminal[@]}" "$bin" --version)" = "vimbalo 1.3" ] || fail "--version: $("$bin" --version)"
aide=$("${terminal[@]}" "$bin" --help)
for attendu in "Utilisation : vimbalo [DOSSIER]" VIMBALO_DOSSIER '$XDG_DATA_HOME/vimbalo' \
  "~/.local/share/vimbalo" "Dossier des données actuel : $maison/.local/share/vimbalo"; do
  grep -qF -- "$attendu" <<<"$aide" || fail "--help ne dit pas « $attendu »"
done
# The manual page says what --help says: its options, variables and files, and the version.
MANWIDTH=200 man -l "$root/usr/share/man/man1/vimbalo.1.gz" >"$art/vimbalo.1.txt" 2>"$tmp/man" ||
  fail "man -l: $(cat "$tmp/man")"
[ ! -s "$tmp/man" ] || fail "man -l: $(cat "$tmp/man")"
for mot in -h --help -V --version DOSSIER VIMBALO_DOSSIER '$XDG_DATA_HOME/vimbalo' \
  "~/.local/share/vimbalo" Windows-1252 "CR LF" classes classe.00N options.00N recordL.00N faits.00N archives/ \
  "copiez le dossier entier"; do
  grep -qF -- "$mot" <<<"$aide" || fail "--help ne dit pas « $mot »"
  grep -qF -- "$mot" "$art/vimbalo.1.txt" || fail "la page de manuel ne dit pas « $mot »"
done
grep -qF "Vimbalo $version" "$art/vimbalo.1.txt" || fail "la page de manuel n'est pas de la version $version"
set +e
out=$("${terminal[@]}" "$bin" --inconnue 2>"$tmp/erreur")
rc=$?
set -e
[ $rc -eq 2 ] || fail "option inconnue: statut $rc au lieu de 2"
[ -z "$out" ] || fail "option inconnue: sortie « $out »"
[ "$(wc -l <"$tmp/erreur")" -eq 1 ] || fail "option inconnue: $(cat "$tmp/erreur")"
grep -qF "option inconnue « --inconnue »" "$tmp/erreur" || fail "message: $(cat "$tmp/erreur")"
[ ! -e "$maison" ] || fail "la ligne de commande a créé $(find "$maison")"

# The first start, on an empty account, at two screen sizes.
for ecran in 1024x768 1920x1080; do
  maison=$tmp/maison-$ecran
  mkdir "$maison"
  HOME=$maison xvfb-run -a -s "-screen 0 ${ecran}x24 -nolisten tcp" \
    bash "$here/premier_demarrage.sh" "$bin" "$art/premier-demarrage-$ecran"
done
echo "paquet: 1 passed, 0 failed"
