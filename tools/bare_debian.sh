#!/usr/bin/env bash
# Shows that a fresh clone builds and passes its tests on a bare Debian 12: makes a new root with debootstrap where the
# folder has none, clones a branch of this repository into it, and there, as its root user, runs ./run headless and
# then ./check, which must install everything they need themselves. Prints how long each took and how it ended.
# A root left by an earlier run keeps the packages that run installed: remove the folder to start from a bare one.
# Needs root; installs debootstrap where it is missing. The mounts go when the script ends.
# usage: tools/bare_debian.sh ROOT_FOLDER [BRANCH_OR_COMMIT]
set -euo pipefail
(($#)) || { echo "usage: tools/bare_debian.sh ROOT_FOLDER [BRANCH_OR_COMMIT]" >&2; exit 2; }
cd "$(dirname "$0")/.."
source tools/packages.sh
root=$(realpath -m "$1")
commit=$(git rev-parse --verify "${2:-HEAD}^{commit}")
clone=$root/home/dev/larkhollow

mounted=()
unmount() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -R "${mounted[i]}" || umount -lR "${mounted[i]}" || true; done
}
trap unmount EXIT

results=()
if [[ ! -x $root/usr/bin/apt-get ]]; then
  need_packages bare-debian
  echo "Making a bare Debian 12 in $root" >&2
  mkdir -p "$root"
  debootstrap --variant=minbase bookworm "$root" >"$root.debootstrap.log" 2>&1 || {
    tail -n 20 "$root.debootstrap.log" >&2
    exit 1
  }
  results+=("$(printf '%-50s took %d s' "Making the root" "$SECONDS")")
fi

rm -rf "$clone"
mkdir -p "$(dirname "$clone")"
git clone -q --no-checkout "$PWD" "$clone"
git -C "$clone" checkout -q "$commit"
echo "Cloned $(git log -1 --format='%h %s' "$commit")" >&2

mount -t proc proc "$root/proc" && mounted+=("$root/proc")
mount --rbind /sys "$root/sys" && mount --make-rslave "$root/sys" && mounted+=("$root/sys")
mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev" && mounted+=("$root/dev")

# inside NAME COMMAND: runs COMMAND in the clone, in the root, with a new user's environment, and keeps its output in
# the root's home/dev/NAME.log.
failed=0
inside() {
  local start=$SECONDS status=0
  printf '\n== %s\n' "$2" >&2
  chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    bash -c "cd /home/dev/larkhollow && $2" 2>&1 | tee "$root/home/dev/$1.log" || status=$?
  results+=("$(printf '%-50s exit %d after %d s' "$2" "$status" $((SECONDS - start)))")
  ((status == 0)) || failed=1
}

inside run './run --headless --frames 200 --data "$(mktemp -d)"'
inside check './check'

printf '\n== On a bare Debian 12, with %s\n' "$(git log -1 --format=%h "$commit")"
printf '%s\n' "${results[@]}"
tests=$(grep -E 'tests passed, [0-9]+ tests failed out of' "$root/home/dev/check.log" || true)
[[ -z $tests ]] || echo "ctest: $tests"
if ((failed)); then
  echo "FAILED: the logs are in $root/home/dev"
  exit 1
fi
echo "All is well"
