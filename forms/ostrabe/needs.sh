# What the deposit slip needs on the machine besides the suite's own list (scripts/common.sh
# PACKAGES): the print system's library headers, for the printer status tool.
PACKAGES+=(
    libcups2-dev
)
