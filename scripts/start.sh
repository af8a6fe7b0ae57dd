#!/usr/bin/env bash
# Sets up this machine (packages, build, component registry) and starts the suite. Builds only
# the programs, the components and the platform libraries they load: no tests.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
stage "1/4 Packages: installing what is missing"
install_packages
stage "2/4 Build: programs and components (build/start)"
SECONDS=0
build_preset start
echo "Built in ${SECONDS} s."
BUILD="$ROOT/build/start"
stage "3/4 Registration: components of $BUILD/lib/comex/plugins"
for plugin in "$BUILD"/lib/comex/plugins/*.so; do
    "$BUILD/bin/comex-regsvr" /s "$plugin" || echo "Could not register $(basename "$plugin")"
done
program=Certificados
[ -x "$BUILD/bin/Formularios" ] && program=Formularios
stage "4/4 Start: $program (the first start prepares the data tree)"
exec "$BUILD/bin/$program"
