#!/usr/bin/env bash
# The wings of data/ include one way: a wing includes only itself and the wings below it, two
# wings of the same height never see each other, and nothing in data/ reaches up to the screens
# or to Qt. Each wing's library links only wings below it, too; the lowest, plateforme, links
# none (its system's own libraries aside). Names every include and every
# link that goes the wrong way and fails; a file or a folder of data/ outside the wings fails
# as well, so that a new one is given its place here and in CONTRIBUTING.md.
# usage: sens_des_ailes.sh <root of the checkout>
set -euo pipefail
racine=${1:?usage: sens_des_ailes.sh <racine>}
cd "$racine/data"

# The wings from the bottom up, with their height (the loop below walks them in that order).
declare -A hauteur=(
  [plateforme]=1
  [fichiers]=2
  [modele]=3
  [partage]=4
  [faits]=5
  [classe]=6
  [tour]=7
  [epreuve]=7
)

fautes=0
faute() {
  echo "$1" >&2
  fautes=$((fautes + 1))
}

for chemin in *; do
  if [ -d "$chemin" ]; then
    [ -n "${hauteur[$chemin]:-}" ] || faute "data/$chemin/ n'est pas une aile connue"
  elif [ "$chemin" != CMakeLists.txt ]; then
    faute "data/$chemin est hors des ailes"
  fi
done

for aile in plateforme fichiers modele partage faits classe tour epreuve; do
  [ -d "$aile" ] || { faute "l'aile data/$aile/ manque"; continue; }
  h=${hauteur[$aile]}
  while IFS= read -r -d '' fichier; do
    n=0
    while IFS= read -r ligne; do
      n=$((n + 1))
      [[ $ligne =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<])([^\"\>]*) ]] || continue
      cible=${BASH_REMATCH[2]}
      if [ "${BASH_REMATCH[1]}" = '<' ]; then
        [[ $cible =~ ^Q ]] && faute "data/$fichier:$n inclut <$cible> : data/ ne voit jamais Qt"
        continue
      fi
      if [[ $cible =~ ^data/([^/]+)/ ]]; then
        vers=${BASH_REMATCH[1]}
        if [ -z "${hauteur[$vers]:-}" ]; then
          faute "data/$fichier:$n inclut $cible, hors des ailes"
        elif [ "$vers" != "$aile" ] && [ "${hauteur[$vers]}" -ge "$h" ]; then
          faute "data/$fichier:$n inclut $cible : l'aile « $vers » n'est pas au-dessous de « $aile »"
        fi
      elif [[ $cible =~ ^data/ ]]; then
        faute "data/$fichier:$n inclut $cible, hors des ailes"
      elif [[ $cible =~ ^(ui|play|admin|results|app)/ ]]; then
        faute "data/$fichier:$n inclut $cible : les écrans sont au-dessus de data/"
      fi
    done <"$fichier"
  done < <(find "$aile" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

  # The wing's library links only wings below it.
  liste="$aile/CMakeLists.txt"
  [ -f "$liste" ] || { faute "data/$liste manque"; continue; }
  for lien in $(grep -o 'vimbalo_data_[a-z_]*' "$liste" | sort -u); do
    vers=${lien#vimbalo_data_}
    [ "$vers" = "$aile" ] && continue
    if [ -z "${hauteur[$vers]:-}" ]; then
      faute "data/$liste lie $lien, hors des ailes"
    elif [ "${hauteur[$vers]}" -ge "$h" ]; then
      faute "data/$liste lie $lien : l'aile « $vers » n'est pas au-dessous de « $aile »"
    fi
  done
done

if [ "$fautes" -gt 0 ]; then
  echo "$fautes inclusion(s) ou lien(s) à contresens dans data/" >&2
  exit 1
fi
echo "data/ : ${#hauteur[@]} ailes, toutes les inclusions dans le bon sens"
