#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# run-fuzzer.sh FUZZER SEED_CORPUS SECONDS: fuzzes for that many seconds from a copy of the
# seed corpus, so that the corpus in the repository stays as it is. A crash leaves its input in
# the current folder and fails the run.
set -euo pipefail
fuzzer=$1 seeds=$2 seconds=$3
# shellcheck source=../common/checks.sh
. "$(dirname "$0")/../common/checks.sh"
cp -r "$seeds" "$work/corpus"
"$fuzzer" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$PWD/" "$work/corpus" 2>"$work/log" ||
    { tail -n 80 "$work/log"; exit 1; }
grep -E '^(#[0-9]+.*DONE|Done [0-9]+ runs|stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb))' \
    "$work/log" || tail -n 5 "$work/log"
