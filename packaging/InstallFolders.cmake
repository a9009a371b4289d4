# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Included by the install before it puts its files in place. Paths are as the install manifest
# has them: under the install prefix, without DESTDIR.
#
# glorvane_note_new_folders(FOLDER...): notes each FOLDER (relative to the prefix, or absolute)
# and each folder above it, up to the root, that is not there yet under DESTDIR, and so is the
# install's to make.
function(glorvane_note_new_folders)
    set(new)
    foreach(path ${ARGN})
        cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE)
        while(NOT path STREQUAL "/" AND NOT IS_DIRECTORY "$ENV{DESTDIR}${path}")
            list(APPEND new "${path}")
            get_filename_component(path "${path}" DIRECTORY)
        endwhile()
    endforeach()
    list(REMOVE_DUPLICATES new)
    set(GLORVANE_NEW_FOLDERS "${new}" PARENT_SCOPE)
endfunction()

# glorvane_finish_new_folders(LIST): once every file is in place, makes the folders noted above
# 0755, as a umask of 077 would leave them unreadable to players and one of 002 writable by a
# group, and adds them to the file LIST for the uninstall, each folder before those above it. The
# folders that an earlier install made, and that no uninstall has taken away, stay listed.
function(glorvane_finish_new_folders list)
    foreach(folder ${GLORVANE_NEW_FOLDERS})
        file(CHMOD "$ENV{DESTDIR}${folder}" DIRECTORY_PERMISSIONS
            OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endforeach()
    set(folders ${GLORVANE_NEW_FOLDERS})
    if(EXISTS "${list}")
        file(STRINGS "${list}" earlier)
        list(APPEND folders ${earlier})
    endif()
    glorvane_write_folder_list("${list}" ${folders})
endfunction()

# glorvane_write_folder_list(LIST FOLDER...): writes the FOLDERs to the file LIST, one a line,
# each after the folders below it.
function(glorvane_write_folder_list list)
    set(folders ${ARGN})
    list(REMOVE_DUPLICATES folders)
    list(SORT folders ORDER DESCENDING)
    list(JOIN folders "\n" lines)
    file(WRITE "${list}" "${lines}\n")
endfunction()
