# Helpers of the end-to-end scenarios: a real Vimbalo window on an X server (Xvfb), driven with
# xdotool, its controls located by the offscreen probe.
set -euo pipefail

fail() {
  echo "ÉCHEC: $*" >&2
  exit 1
}

# Copies the data folder and asks the probe where the given controls stand, clicking each in
# turn; fills the associative array POS with "x y" per control name.
declare -A POS
locate() {
  local copie
  copie=$(mktemp -d)
  cp -a "$DATA/." "$copie/"
  local out
  out=$(cd "$copie" && "$SONDE" "$@") || fail "la sonde ne trouve pas: $*"
  rm -rf "$copie"
  while read -r name x y; do POS[$name]="$x $y"; done <<<"$out"
}

start_program() {
  (cd "$DATA" && exec "$VIMBALO") >"$ART/vimbalo.log" 2>&1 &
  PID=$!
  WID=$(find_window '^Vimbalo 1\.3$' 30) ||
    fail "aucune fenêtre « Vimbalo 1.3 »"
  eval "$(xdotool getwindowgeometry --shell "$WID")"
  WX=$X
  WY=$Y
  # Design width 1024 pixels, plus the one the window is widened by.
  SCALE=$(awk -v w="$WIDTH" 'BEGIN { printf "%.6f", (w - 1) / 1024 }')
  xdotool windowfocus --sync "$WID" 2>/dev/null || true
  sleep 0.5
}

click() {
  local name=$1
  [ -n "${POS[$name]:-}" ] || fail "position inconnue: $name"
  read -r x y <<<"${POS[$name]}"
  local sx sy
  sx=$(awk -v o="$WX" -v p="$x" -v s="$SCALE" 'BEGIN { printf "%d", o + p * s }')
  sy=$(awk -v o="$WY" -v p="$y" -v s="$SCALE" 'BEGIN { printf "%d", o + p * s }')
  xdotool mousemove --sync "$sx" "$sy" click 1
  sleep 0.4
}

key() {
  # Real key events go to the focused window; events sent to a window are ignored by Qt.
  xdotool windowfocus --sync "$WID" 2>/dev/null || true
  xdotool key "$@"
  sleep 0.3
}

screenshot() {
  import -window root "$ART/$1.png"
}

expect_gone() {
  for _ in $(seq 1 50); do
    kill -0 "$PID" 2>/dev/null || {
      wait "$PID" || fail "Vimbalo s'est terminé en erreur ($?)"
      return 0
    }
    sleep 0.1
  done
  kill "$PID" 2>/dev/null || true
  fail "Vimbalo ne s'est pas terminé"
}

# Field n (1-based) of the roster line of a pupil, carriage return dropped.
roster_field() {
  local file=$1 pupil=$2 field=$3
  sed -n "$((pupil + 1))p" "$file" | tr -d '\r' | cut -d, -f"$field"
}

# Waits up to 15 seconds for a roster field to read as expected (a turn ends on its own clock).
wait_field() {
  local file=$1 pupil=$2 field=$3 want=$4
  for _ in $(seq 1 150); do
    [ "$(roster_field "$file" "$pupil" "$field")" = "$want" ] && return 0
    sleep 0.1
  done
  fail "champ $field de l'élève $pupil: « $want » attendu, ligne: $(sed -n "$((pupil + 1))p" "$file")"
}

# Waits until the one visible "Vimbalo 1.3" window is the play screen (jeu: 1024 by 768 pixels
# of design size, one more in width without title bar) or the administration screen (gestion:
# 824 by 669), told apart by their proportions at any scale, and makes it the window the clicks
# go to.
wait_window() {
  local which=$1 id
  for _ in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --name '^Vimbalo 1\.3$' 2>/dev/null || true)
    if [ -n "$id" ] && [ "$(wc -w <<<"$id")" = 1 ]; then
      eval "$(xdotool getwindowgeometry --shell "$id")"
      # 824 / 669 is 1.23, 1025 / 768 is 1.33: the administration screen below 1.28.
      local large=$((WIDTH * 100 < HEIGHT * 128))
      if { [ "$which" = gestion ] && [ $large = 1 ]; } ||
        { [ "$which" = jeu ] && [ $large = 0 ]; }; then
        WID=$id
        WX=$X
        WY=$Y
        if [ "$which" = gestion ]; then
          SCALE=$(awk -v w="$WIDTH" 'BEGIN { printf "%.6f", w / 824 }')
        else
          SCALE=$(awk -v w="$WIDTH" 'BEGIN { printf "%.6f", (w - 1) / 1024 }')
        fi
        xdotool windowfocus --sync "$WID" 2>/dev/null || true
        sleep 0.3
        return 0
      fi
    fi
    sleep 0.1
  done
  fail "l'écran $which ne s'ouvre pas"
}

# The first visible window whose name matches the pattern, waited for at most TIMEOUT seconds
# (10 by default). Looked for again and again rather than waited for with --sync: a window that
# goes while xdotool looks at it (a dialog closing) makes it fail with BadWindow, which is only a
# reason to look again.
find_window() {
  local pattern=$1 end=$((SECONDS + ${2:-10})) w
  while :; do
    w=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1) || w=
    if [ -n "$w" ]; then
      echo "$w"
      return 0
    fi
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}

visible_windows() { xdotool search --onlyvisible --name '^Vimbalo 1\.3$' 2>/dev/null | sort; }

# Waits for a visible "Vimbalo 1.3" window other than the ones given.
new_window() {
  local w exclude
  exclude=$(printf '%s\n' "$@")
  for _ in $(seq 1 50); do
    w=$(visible_windows | grep -vxF "$exclude" | head -n 1 || true)
    [ -n "$w" ] && {
      echo "$w"
      return 0
    }
    sleep 0.1
  done
  return 1
}

# The message box the program shows next ("Attention !"), waited for up to the given seconds.
attention_box() { find_window '^Attention !$' "${1:-10}"; }

# Answers a message box with Enter and waits for it to go.
close_box() {
  local box=$1
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  sleep 0.2
  xdotool key Return
  for _ in $(seq 1 50); do
    xwininfo -id "$box" 2>/dev/null | grep -q 'IsViewable' || return 0
    sleep 0.1
  done
  fail "la boîte de message ne se ferme pas"
}

# The class statistics window, opened over the given windows: FID, its origin FX FY and its scale
# FSCALE against the size the probe gave ("Fstats:fenetre").
open_statistics() {
  local design
  FID=$(new_window "$@") || fail "la fenêtre des statistiques ne s'ouvre pas"
  eval "$(xdotool getwindowgeometry --shell "$FID")"
  FX=$X
  FY=$Y
  read -r design _ <<<"${POS[Fstats:fenetre]}"
  FSCALE=$(awk -v w="$WIDTH" -v d="$design" 'BEGIN { printf "%.6f", (w - 1) / (d - 1) }')
}

# The pupil's results window, opened over the play screen: FID and its origin FX FY.
open_pupil_results() {
  FID=$(new_window "$WID") || fail "la fenêtre des résultats ne s'ouvre pas"
  eval "$(xdotool getwindowgeometry --shell "$FID")"
  FX=$X
  FY=$Y
}

click_fstats() {
  local x y
  read -r x y <<<"${POS[Fstats:$1]}"
  xdotool mousemove --sync "$(awk -v o="$FX" -v p="$x" -v s="$FSCALE" 'BEGIN { printf "%d", o + p * s }')" \
    "$(awk -v o="$FY" -v p="$y" -v s="$FSCALE" 'BEGIN { printf "%d", o + p * s }')" click 1
  sleep 0.5
}

# A documents folder of the scenario's own (DOCS) and no print system to reach, so that printing
# writes its PDF there; both folders go when the scenario ends.
no_printer() {
  DOCS=$(mktemp -d)
  XDG_CONFIG_HOME=$(mktemp -d)
  export XDG_CONFIG_HOME CUPS_SERVER=/nonexistent/cups.sock
  echo "XDG_DOCUMENTS_DIR=\"$DOCS\"" >"$XDG_CONFIG_HOME/user-dirs.dirs"
  trap 'rm -rf "$DOCS" "$XDG_CONFIG_HOME"' EXIT
}

# The one file of the given extension in DOCS, whose name must start with PREFIX: its path in
# SAVED.
# usage: saved_document EXTENSION PREFIX
saved_document() {
  SAVED=$(ls "$DOCS"/*."$1" 2>/dev/null | head -n 1) || true
  [ -n "$SAVED" ] || fail "aucun fichier .$1 dans $DOCS: $(ls -A "$DOCS")"
  case "$(basename "$SAVED")" in
    "$2 "*."$1") ;;
    *) fail "nom inattendu: $(basename "$SAVED")" ;;
  esac
}

# After a print without a printer: waits for the box that says where the PDF went (a screenshot
# of it when a name is given), closes it, and reads the PDF written in DOCS, whose name must
# start with PREFIX. The PDF, its page as PNG and its text go to the artefacts; the text, in
# PDF_TEXT.
# usage: saved_pdf PREFIX [SCREENSHOT]
saved_pdf() {
  local box pdf
  box=$(attention_box 30) || fail "pas de message après l'impression"
  sleep 0.3
  [ -z "${2:-}" ] || screenshot "$2"
  close_box "$box"
  saved_document pdf "$1"
  pdf=$SAVED
  cp "$pdf" "$ART/page.pdf"
  pdftoppm -png -r 60 "$pdf" "$ART/page" || true
  PDF_TEXT=$(pdftotext -layout "$pdf" -)
  echo "$PDF_TEXT" >"$ART/page.txt"
}

# Locates controls of the play screen, then controls reached from the administration screen,
# keeping both sets in POS.
# usage: locate_play_then_gestion "PLAY..." "GESTION..."
locate_play_then_gestion() {
  local -A play
  local k
  # shellcheck disable=SC2086
  locate $1
  for k in "${!POS[@]}"; do play[$k]=${POS[$k]}; done
  # shellcheck disable=SC2086
  locate --gestion $2
  for k in "${!play[@]}"; do POS[$k]=${play[$k]}; done
}

# A second computer on the same data folder: a second X server, DISPLAY_B, beside this one's,
# DISPLAY_A. The program's state kept in PID, WID, WX, WY, SCALE is one computer's: `garder NOM`
# keeps a copy of it under a computer's name, `poste NOM` brings that computer's back.
second_poste() {
  exec 5<> <(:)
  Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  XVFB2=$!
  trap 'kill $XVFB2 2>/dev/null || true' EXIT
  read -r -t 10 numero <&5 || fail "second serveur X introuvable"
  DISPLAY_A=$DISPLAY
  DISPLAY_B=:$numero
  declare -gA ETAT
}
garder() { ETAT[$1]="$PID $WID $WX $WY $SCALE $DISPLAY"; }
poste() {
  read -r PID WID WX WY SCALE DISPLAY <<<"${ETAT[$1]}"
  export DISPLAY
}
