#!/usr/bin/env bash
# Runs scripts/deps.sh against a package database of its own making (a fake
# dpkg-query that calls every package installed except those in $MISSING)
# and checks what it asks apt-get to install: a compiler for the target is
# always there after it, clang when the target's own GCC is missing too.
set -euo pipefail
deps="$(cd "$(dirname "$0")/../.." && pwd)/scripts/deps.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/bin"
cat > "$work/bin/dpkg-query" <<'EOF'
#!/usr/bin/env bash
package=${!#}
for missing in $MISSING; do
  [ "$missing" = "$package" ] && exit 1
done
echo "install ok installed"
EOF
cat > "$work/bin/apt-get" <<'EOF'
#!/usr/bin/env bash
echo "apt-get $*" >> "$LOG"
EOF
cat > "$work/bin/sudo" <<'EOF'
#!/usr/bin/env bash
exec "$@"
EOF
chmod +x "$work/bin/"*

failures=0
# missing packages | what must be installed ("" for nothing)
check() {
  : > "$work/log"
  MISSING="$1" LOG="$work/log" PATH="$work/bin:$PATH" bash "$deps" > /dev/null
  local installed
  installed=$(sed -n 's/^apt-get install -y -qq --no-install-recommends //p' "$work/log")
  if [ "$installed" != "$2" ]; then
    echo "missing '$1': installed '$installed', expected '$2'"
    failures=$((failures + 1))
  fi
}

check "" ""
check "clang gcc-arm-none-eabi" "clang"
check "clang" ""
check "gcc-arm-none-eabi" ""
check "ninja-build clang gcc-arm-none-eabi" "ninja-build clang"
exit "$failures"
