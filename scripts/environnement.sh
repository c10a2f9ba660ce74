# Sourced by the scripts: the environment they need, whatever the caller's, even an empty one
# (env -i): the usual PATH, exported, for apt and dpkg; HOME, from the account; and a UTF-8
# locale. `vimbalo_locale forcee` always takes C.UTF-8, which every Debian has (the tests then
# behave the same for everybody); `vimbalo_locale` keeps the caller's locale when it is UTF-8.
case ":${PATH:-}:" in
  *:/usr/bin:*) ;;
  *) PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin${PATH:+:$PATH} ;;
esac
export PATH
if [ -z "${HOME:-}" ]; then
  HOME=$(getent passwd "$(id -u)" | cut -d: -f6)
  export HOME
fi

vimbalo_locale() {
  if [ "${1:-}" = forcee ] || [ "$(locale charmap 2>/dev/null)" != UTF-8 ]; then
    export LC_ALL=C.UTF-8
    unset LANGUAGE
  fi
}
