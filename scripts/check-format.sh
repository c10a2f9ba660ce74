#!/usr/bin/env bash
# Checks that every C++ file of the repository is formatted with the root's .clang-format; names
# the files that are not and returns non-zero. With --fix, formats them in place instead.
# usage: check-format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."

# Files in git, and new files not yet added (but not ignored ones such as build folders); out of
# a git checkout, every C++ file outside the build folders.
list() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h'
  else
    find . -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0
  fi
}
files=()
while IFS= read -r -d '' f; do
  [ -f "$f" ] && files+=("$f")
done < <(list)
[ ${#files[@]} -gt 0 ] || { echo "Aucun fichier C++ trouvé." >&2; exit 1; }

if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi

off=()
for f in "${files[@]}"; do
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || off+=("$f")
done
if [ ${#off[@]} -gt 0 ]; then
  echo "Mise en forme à refaire (scripts/check-format.sh --fix) :" >&2
  printf '  %s\n' "${off[@]}" >&2
  exit 1
fi
echo "Mise en forme : ${#files[@]} fichiers conformes."
