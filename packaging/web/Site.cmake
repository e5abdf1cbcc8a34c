# SPDX-FileCopyrightText: 2026 The cyclecal developers
# SPDX-License-Identifier: MIT
# Finishes the staged site in SITE: writes its service worker from TEMPLATE,
# where one is given, listing the files it keeps at once and named by all
# files' contents, then lays each
# file a server would compress beside itself, brotli and gzip alike:
#   cmake -DSITE=DIR [-DTEMPLATE=sw.js.in] -DBROTLI=brotli -DGZIP=gzip -P Site.cmake
if(TEMPLATE)
    file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
    list(SORT files)
    set(contents "")
    foreach(file IN LISTS files)
        file(SHA256 ${SITE}/${file} hash)
        string(APPEND contents "${file} ${hash}\n")
    endforeach()
    # Kept at once: the converter's page and what it loads. The source and the
    # licences are for reading, and the butterfly's page is kept once visited.
    list(FILTER files EXCLUDE REGEX "^(licenses/|butterfly\\.html|cyclecal\\.|icons/cyclecal)")
    set(listed "'./'")
    foreach(file IN LISTS files)
        string(APPEND listed ", '${file}'")
    endforeach()
    string(SHA256 version "${contents}")
    string(SUBSTRING ${version} 0 16 CYCLECAL_SITE_VERSION)
    set(CYCLECAL_SITE_FILES "${listed}")
    configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
endif()

file(GLOB_RECURSE compressible ${SITE}/*.html ${SITE}/*.js ${SITE}/*.wasm ${SITE}/*.css
    ${SITE}/*.svg ${SITE}/*.webmanifest ${SITE}/*.txt)
foreach(file IN LISTS compressible)
    execute_process(COMMAND ${BROTLI} --best --force --keep ${file} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${GZIP} -9 --no-name --force --keep ${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
