#!/usr/bin/env bash
# Sets up this machine (packages, build, data tree) and starts the suite.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages
build_preset default
BIN="$ROOT/build/default/bin"
for program in Formularios Certificados; do
    if [ -x "$BIN/$program" ]; then
        exec "$BIN/$program"
    fi
done
echo "The suite is built, but no program of it can be started yet."
