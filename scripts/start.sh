#!/usr/bin/env bash
# Sets up this machine (packages, build, data tree, component registry) and starts the suite.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages
build_preset default
BUILD="$ROOT/build/default"
for plugin in "$BUILD"/plugins/*.so; do
    "$BUILD/bin/comex-regsvr" /s "$plugin" || echo "Could not register $(basename "$plugin")"
done
exec "$BUILD/bin/Certificados"
