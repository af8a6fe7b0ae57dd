#!/usr/bin/env bash
# Sets up this machine like start.sh does, then runs every test: in the normal build, where the
# tests that can flake (windows, timers, second processes, servers: labelled flaky-prone) run
# three times in a row so that one failing now and then fails here, where it is written, and the
# rest once; then once under AddressSanitizer, LeakSanitizer and UBSan. Each stage prints its
# wall time, and a summary of them ends the run.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# The database tests start throw-away PostgreSQL clusters of their own (below).
PACKAGES+=(postgresql)

set_up() {
    install_packages
    start_print_server
}

# One platform runtime per process, checked on the built plugins: each loads the shared platform
# libraries and none carries its own copy of the window layer. Then the suite is installed into
# a temporary prefix and the installed certificates program started on a fresh data tree, with
# nothing pointing it at the build or source tree.
# The normal tests ran in the start command's tree, so the README's first command is proven
# here too: what it builds (the suite's programs and components) must already be up to date.
check_installed_suite() {
    local build="$ROOT/build/start" plugin failed=0
    stage "Checks: the start command's build is the tested one"
    local out
    out="$(build_preset start)" || { echo "$out"; return 1; }
    if grep -Eq '^\[[0-9]+/[0-9]+\] (Building|Linking|Automatic)' <<<"$out"; then
        echo "The start command built what the tests had not used:"; echo "$out"
        return 1
    fi
    stage "Checks: shared platform libraries in every component"
    for plugin in "$build"/lib/comex/plugins/*.so; do
        # Whole outputs are searched: under pipefail an early grep -q would fail its pipe.
        if ! grep -q 'libcomex-' <<<"$(ldd "$plugin")"; then
            echo "$(basename "$plugin") does not load the shared platform libraries"; failed=1
        fi
        # Inline members a plugin uses may be emitted in it (weak); its own Form would be strong.
        if grep -Eq ' [TDBR] (ui::Form::|vtable for ui::Form$|typeinfo for ui::Form$)' \
            <<<"$(nm -C --defined-only "$plugin")"; then
            echo "$(basename "$plugin") carries its own copy of ui::Form"; failed=1
        fi
    done
    stage "Checks: installing into a temporary prefix and starting the installed Certificados"
    local tmp
    tmp="$(mktemp -d)"
    cmake --install "$build" --prefix "$tmp/prefix" >"$tmp/install.log" || { cat "$tmp/install.log"; failed=1; }
    mkdir -p "$tmp/home" "$tmp/settings" "$tmp/pdf" "$tmp/odbc"
    cp /etc/odbcinst.ini "$tmp/odbc/" 2>/dev/null || true
    env -u COMEX_DATA_DIR -u COMEX_PLUGIN_DIR COMEX_HOME="$tmp/home" COMEX_SETTINGS_DIR="$tmp/settings" \
        COMEX_PRINT_TO_PDF="$tmp/pdf" ODBCSYSINI="$tmp/odbc" ODBCINI="$tmp/odbc/odbc.ini" \
        QT_QPA_PLATFORM=offscreen "$tmp/prefix/bin/Certificados" >"$tmp/run.log" 2>&1 &
    local pid=$! started=0
    for _ in $(seq 1 120); do
        if [ -n "$(find "$tmp/home" -name Certificados.mdb 2>/dev/null)" ] &&
            grep -q "$tmp/prefix/lib/comex/plugins/" "$tmp/home/registry/components.txt" 2>/dev/null; then
            started=1; break
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.5
    done
    if [ "$started" = 1 ] && kill -0 "$pid" 2>/dev/null; then
        echo "The installed Certificados prepared its data tree, registered its components and runs."
    else
        echo "The installed Certificados did not start:"; cat "$tmp/run.log"; failed=1
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    rm -rf "$tmp"
    return $failed
}

# The database tests run against a PostgreSQL server too: each test program that needs one
# starts a throw-away cluster of its own (tests/support/PgServer) and stops it at its end. Here
# the server is part of the set-up, so a test that cannot start it fails instead of skipping.
export COMEX_REQUIRE_POSTGRES=1

# The tests' data trees, databases and servers on a memory file system when the machine has
# one: real files all the same, but each database commit's sync no longer waits for a disk
# (it was most of a component test's wall time: about 240 syncs per case).
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
    TMPDIR="$(mktemp -d /dev/shm/comex-tests.XXXXXX)"
    # Open to every user as /tmp is: the database servers the tests start run as their own user.
    chmod 1777 "$TMPDIR"
    export TMPDIR
    trap 'rm -rf "$TMPDIR"' EXIT
fi

# Two trees: the start command's (optimised; its tests run here) and the sanitizers'. Both
# compile each library's files as one unit (their presets): the build is most of the run's time
# on a small machine. Tests sharing a resource carry a RESOURCE_LOCK, so the
# whole suite runs in parallel: two more tests at once than the machine has cores, since about
# half of a test's time is spent waiting (lock and answer timeouts, servers, second processes).
jobs="$(($(nproc) + 2))"
# The names of the tests that failed, kept for the summary at the end: a long run's log is often
# seen only by its end.
FAILED_TESTS=()
run_ctest() {
    local preset="$1"
    shift
    ctest --preset "$preset" -j "$jobs" "$@" && return 0
    local log="$ROOT/build/$preset/Testing/Temporary/LastTestsFailed.log"
    [ -f "$log" ] && FAILED_TESTS+=($(sed "s/^[0-9]*:/$preset:/" "$log"))
    return 1
}
normal_tests() {
    local rc=0
    run_ctest start -LE flaky-prone || rc=1
    run_ctest start -L flaky-prone --repeat until-fail:3 || rc=1
    return $rc
}

status=0
timed "Set-up: packages, print server" set_up || exit 1
if timed "Build: start command's tree, tests (build/start)" build_preset start start-tests; then
    timed "Tests: normal" normal_tests || status=1
else
    status=1
fi
if timed "Build: sanitizers (build/asan)" build_preset asan; then
    # As many as cores here: a sanitized test keeps its core busy (CPU about twice the wall
    # time on two cores), so more at once would only crowd them.
    jobs="$(nproc)" timed "Tests: sanitizers" run_ctest asan || status=1
else
    status=1
fi
timed "Checks: start command, install" check_installed_suite || status=1
timing_summary
if [ ${#FAILED_TESTS[@]} -gt 0 ]; then
    printf '\n==> Failed tests (build tree:test)\n'
    printf '    %s\n' "${FAILED_TESTS[@]}"
fi
exit $status
