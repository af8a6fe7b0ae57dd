#!/usr/bin/env bash
# Sets up this machine like start.sh does, then runs every test: once in the normal build and
# once under AddressSanitizer and UBSan.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages
start_print_server
status=0
for preset in default asan; do
    build_preset "$preset"
    ctest --preset "$preset" || status=1
done
exit $status
