# Read by cpack before it makes the package. Without dpkg-shlibdeps a .deb would come out with no
# library dependencies, install on any machine, and then fail to start there: better no package.
if(CPACK_GENERATOR STREQUAL "DEB")
    find_program(GLORVANE_SHLIBDEPS dpkg-shlibdeps NO_CACHE NO_DEFAULT_PATH PATHS ENV PATH)
    find_program(GLORVANE_FILE file NO_CACHE NO_DEFAULT_PATH PATHS ENV PATH)
    if(NOT GLORVANE_SHLIBDEPS OR NOT GLORVANE_FILE)
        message(FATAL_ERROR
            "The Debian package needs dpkg-shlibdeps and file to find its library dependencies. "
            "Install them as root, with:\n"
            "  apt-get install -y --no-install-recommends dpkg-dev file")
    endif()
endif()

# Every date in the package: the changelog's (CPACK_GLORVANE_SOURCE_DATE_EPOCH), unless the
# builder has chosen one.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} "${CPACK_GLORVANE_SOURCE_DATE_EPOCH}")
endif()
