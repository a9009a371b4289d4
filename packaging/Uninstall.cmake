# cmake -DMANIFEST=build/install_manifest.txt -P Uninstall.cmake: removes every file that the
# install listed in its manifest, under DESTDIR when it is set, and says what it removed. Files
# already gone are passed over; folders are left, as other programs may share them.
if(NOT EXISTS "${MANIFEST}")
    message(FATAL_ERROR "Nothing to uninstall: there is no ${MANIFEST}; was the game installed from this build folder?")
endif()
file(STRINGS "${MANIFEST}" files)
foreach(file ${files})
    set(path "$ENV{DESTDIR}${file}")
    if(EXISTS "${path}" OR IS_SYMLINK "${path}")
        message(STATUS "Removing: ${path}")
        file(REMOVE "${path}")
    else()
        message(STATUS "Already gone: ${path}")
    endif()
endforeach()
