# Shared by the set-up commands: installs what is missing and builds a preset. The PostgreSQL
# ODBC driver is for everyone (an office's shared server); the server itself only for the tests
# (test.sh adds it).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

PACKAGES=(
    build-essential cmake ninja-build ccache pkg-config lld
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libqt6sql6-sqlite libqt6sql6-odbc libgl-dev
    unixodbc unixodbc-dev odbcinst libsqliteodbc sqlite3 odbc-postgresql
    cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils libcups2-dev
    fonts-liberation fonts-dejavu-core
    python3 python3-aiosmtpd
    xvfb xauth
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -q
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
    fi
}

# One line per stage of the set-up, so that a user sees where a long first run is.
stage() {
    printf '\n==> %s\n' "$*"
}

# CPU seconds used so far by this script's finished child processes (and theirs): unlike the
# wall time, about the same on a loaded machine as on an idle one.
children_cpu_seconds() {
    local stat
    read -r stat </proc/$$/stat
    # shellcheck disable=SC2086  # the fields after the command name, split on blanks
    set -- ${stat##*) }
    echo $(((${14} + ${15}) / $(getconf CLK_TCK)))
}

# timed <name> <command...>: runs the command as one stage and prints its wall and CPU time,
# also kept for timing_summary. Returns the command's status without stopping the script.
TIMINGS=()
timed() {
    local name="$1" start=$SECONDS cpu rc=0
    shift
    cpu="$(children_cpu_seconds)"
    stage "$name"
    "$@" || rc=$?
    local line
    line="$(printf '%-40s %6d s wall %6d s CPU  %s' "$name" $((SECONDS - start)) \
        $(($(children_cpu_seconds) - cpu)) "$([ $rc = 0 ] && echo ok || echo "failed ($rc)")")"
    TIMINGS+=("$line")
    printf '==> %s\n' "$line"
    return $rc
}

timing_summary() {
    printf '\n==> Stage times (%d cores)\n' "$(nproc)"
    printf '    %s\n' "${TIMINGS[@]}"
}

# build_preset <configure preset> [build preset]: the build preset names what is built in the
# configured tree (by default the one named like the configure preset).
build_preset() {
    local preset="$1" build="${2:-$1}"
    cd "$ROOT"
    # Explicit returns: called as a condition, a function runs without set -e.
    cmake --preset "$preset" >/dev/null || return 1
    # Two more compilers than cores, as ninja would choose: one waiting for the disk or a
    # link no longer leaves a core idle.
    cmake --build --preset "$build" -j "$(($(nproc) + 2))" || return 1
}

# A local print server with a PDF queue, for the printing tests. Leaves it alone when one runs.
# The server outlives the command that started it, so it never takes that command's temporary
# folder: one started so by an older test command, whose folder is gone, fails every job
# ("Unable to copy PDF file") and is started again.
start_print_server() {
    command -v cupsd >/dev/null || return 0
    local pid tmp
    for pid in $(pgrep -x cupsd 2>/dev/null); do
        tmp="$(as_root cat "/proc/$pid/environ" 2>/dev/null | tr '\0' '\n' | sed -n 's/^TMPDIR=//p')"
        if [ -n "$tmp" ] && [ ! -d "$tmp" ]; then
            as_root kill "$pid" 2>/dev/null || true
            for _ in $(seq 1 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.25; done
        fi
    done
    if ! lpstat -r 2>/dev/null | grep -q "is running"; then
        as_root env -u TMPDIR cupsd 2>/dev/null || { echo "cupsd could not start; printer-queue tests will skip"; return 0; }
        for _ in $(seq 1 20); do lpstat -r 2>/dev/null | grep -q "is running" && break; sleep 0.5; done
    fi
    if ! lpstat -p PDF 2>/dev/null | grep -q PDF; then
        as_root lpadmin -p PDF -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null ||
            as_root lpadmin -p PDF -E -v cups-pdf:/ -m raw 2>/dev/null || true
    fi
}
