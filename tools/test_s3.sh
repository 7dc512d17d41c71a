#!/usr/bin/env bash
# Tests the S3 client against a real server on loopback, which it installs under build/ (needs npm).
# usage: tools/test_s3.sh BUILD_FOLDER
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
server=build/s3rver

[[ -x $server/node_modules/.bin/s3rver ]] ||
  npm install --prefix "$server" --no-audit --no-fund --ignore-scripts --loglevel=error s3rver@3.7.1

work=$(mktemp -d)
mkdir "$work/buckets"
"$server/node_modules/.bin/s3rver" -d "$work/buckets" -a 127.0.0.1 -p 0 --silent \
  --configure-bucket saves --configure-bucket crowd >"$work/log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; rm -rf "$work"' EXIT

# The server takes a free port and says which.
for _ in {1..300}; do
  address=$(grep -oE '127\.0\.0\.1:[0-9]+' "$work/log") && break
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
if [[ -z $address ]]; then
  cat "$work/log" >&2
  echo "The S3 server did not start." >&2
  exit 1
fi

LARKHOLLOW_TEST_S3=http://$address AWS_ACCESS_KEY_ID=S3RVER AWS_SECRET_ACCESS_KEY=S3RVER AWS_SESSION_TOKEN='' \
  no_proxy=127.0.0.1 "$build/tests-engine" --gtest_filter='S3*'
