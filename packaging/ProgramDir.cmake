# glorvane_program_dir(PREFIX BINDIR OUT): the folder, under the install prefix PREFIX, that the
# program goes to. Debian keeps games in /usr/games, so the prefix /usr (the Debian package's)
# gets games/; any other prefix gets BINDIR, the usual bin/. Read both when the project is
# configured and when it is installed, as cmake --install --prefix sets the prefix only then.
function(glorvane_program_dir prefix bindir out)
    if(prefix STREQUAL "/usr")
        set(${out} games PARENT_SCOPE)
    else()
        set(${out} ${bindir} PARENT_SCOPE)
    endif()
endfunction()
