#!/usr/bin/env bash
# Sets up this machine like start.sh does, then runs every test: three times in a row in the
# normal build (a test that fails now and then fails here, where it is written), and once under
# AddressSanitizer, LeakSanitizer and UBSan.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages
start_print_server
status=0
for preset in default asan; do
    build_preset "$preset"
    repeat=()
    [[ $preset == default ]] && repeat=(--repeat until-fail:3)
    ctest --preset "$preset" "${repeat[@]}" || status=1
done
exit $status
