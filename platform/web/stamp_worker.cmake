# SPDX-License-Identifier: GPL-3.0-or-later
# Writes sw.js into the web folder, its cache named after a digest of the
# page's files, so a new build gets a new cache.
#   cmake -DWEB=<web folder> -DTEMPLATE=<sw.js.in> -P stamp_worker.cmake
set(all "")
foreach(f index.html index.js index.wasm index.data manifest.webmanifest icon.svg)
  file(SHA256 ${WEB}/${f} one)
  string(APPEND all ${one})
endforeach()
string(SHA256 digest "${all}")
string(SUBSTRING ${digest} 0 16 GFHIKE_WEB_DIGEST)
configure_file(${TEMPLATE} ${WEB}/sw.js @ONLY)
