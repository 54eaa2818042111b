#!/usr/bin/env bash
# Prints the build targets of the program folder, one a line: every file the
# build puts under bin/ (the program, the platform library, the plug-ins,
# the language libraries, the manifest tool and the manifest it writes last)
# and the staging of their data (the *_data targets); none of the test
# programs. New plug-ins are found as they come.
#   program-targets.sh [BUILD_DIR]     (a configured Ninja build; default: build)
set -euo pipefail
build=${1:-build}
ninja -C "$build" -t targets all |
  sed -n -e 's|^\(bin/[^:]*\): .*|\1|p' -e 's|^\([A-Za-z0-9_]*_data\): phony$|\1|p'
