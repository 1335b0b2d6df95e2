#!/usr/bin/env bash
# Makes the Debian package of Duebook from the release build with cpack:
# build-release/duebook_<version>_<arch>.deb, its library dependencies found by
# dpkg-shlibdeps. Install it with "apt install ./build-release/duebook_*.deb".
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-release

# dpkg-shlibdeps comes with dpkg-dev; cpack reads the binaries' type with file.
"$root/scripts/setup-packages.sh" dpkg-dev file
mkdir -p "$build"
"$root/scripts/release-build.sh" >"$build/package-build.log" 2>&1 || {
  cat "$build/package-build.log" >&2
  echo "package.sh: the build failed (the messages above are in build-release/package-build.log)." >&2
  exit 1
}
rm -f "$build"/duebook_*.deb
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || {
  cat "$build/cpack.log" >&2
  exit 1
}
package=$(cd "$build" && ls duebook_*.deb)
echo "package.sh: build-release/$package"
dpkg-deb --field "$build/$package" Package Version Architecture Depends
