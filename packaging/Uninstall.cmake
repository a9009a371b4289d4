# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DMANIFEST=build/install_manifest.txt -DFOLDERS=build/install_folders.txt -P
# Uninstall.cmake: removes every file that the install listed in its manifest, under DESTDIR when
# it is set, then each folder that the install made (FOLDERS, each before those above it) and
# that is empty now, and says what it removed. Files already gone are passed over; a folder that
# was there before the install, or that holds anything else now, stays.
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

# The folders that stay (not empty) stay listed, for an uninstall after the next install.
if(NOT EXISTS "${FOLDERS}")
    return()
endif()
file(STRINGS "${FOLDERS}" folders)
set(kept)
foreach(folder ${folders})
    set(path "$ENV{DESTDIR}${folder}")
    file(GLOB left LIST_DIRECTORIES true "${path}/*" "${path}/.*")
    if(IS_DIRECTORY "${path}" AND NOT IS_SYMLINK "${path}" AND NOT left)
        message(STATUS "Removing the empty folder: ${path}")
        file(REMOVE_RECURSE "${path}")
    elseif(IS_DIRECTORY "${path}")
        list(APPEND kept "${folder}")
    endif()
endforeach()
include("${CMAKE_CURRENT_LIST_DIR}/InstallFolders.cmake")
glorvane_write_folder_list("${FOLDERS}" ${kept})
