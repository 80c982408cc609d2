#!/usr/bin/env bash
# Prints the value every build script gives TARVELO_WERROR when it configures: ON (warnings stop the
# build) where CI runs (CI=true) or when a developer asks for it (TARVELO_WERROR=1); otherwise OFF
# (warnings are shown and the build goes on), so that a newer compiler's new warning never stops a
# user's build. Every configure passes it, so that one run's choice never stays in the CMake cache.
set -euo pipefail
asked() { case "${1,,}" in 1 | on | true | yes) return 0 ;; *) return 1 ;; esac; }
if asked "${CI:-}" || asked "${TARVELO_WERROR:-}"; then echo ON; else echo OFF; fi
