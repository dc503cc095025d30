# npm tooling installed exactly as its lock file says, again only when the
# lock changes: drill_npm_ci(<target> <folder with package-lock.json> <comment>)
# makes <target>, built with ALL, and sets <target>_STAMP for custom commands
# to depend on.
function(drill_npm_ci target folder comment)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND npm ci --prefer-offline --no-audit --no-fund --loglevel=error
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        WORKING_DIRECTORY ${folder}
        DEPENDS ${folder}/package.json ${folder}/package-lock.json
        COMMENT "${comment}")
    add_custom_target(${target} ALL DEPENDS ${stamp})
    set(${target}_STAMP ${stamp} PARENT_SCOPE)
endfunction()
