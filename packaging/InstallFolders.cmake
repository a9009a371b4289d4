# Included by the install before it puts its files in place. Paths are as the install manifest
# has them: under the install prefix, without DESTDIR.
#
# glorvane_note_new_folders(FOLDER...): notes each FOLDER (relative to the prefix) and each
# folder above it, up to the root, that is not there yet under DESTDIR, and so is the install's
# to make.
function(glorvane_note_new_folders)
    set(new)
    foreach(folder ${ARGN})
        set(path "${CMAKE_INSTALL_PREFIX}/${folder}")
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
# group, and writes them to the file LIST, each folder before those above it, for the uninstall.
function(glorvane_finish_new_folders list)
    set(folders ${GLORVANE_NEW_FOLDERS})
    list(SORT folders ORDER DESCENDING)
    foreach(folder ${folders})
        file(CHMOD "$ENV{DESTDIR}${folder}" DIRECTORY_PERMISSIONS
            OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endforeach()
    list(JOIN folders "\n" lines)
    file(WRITE "${list}" "${lines}")
endfunction()
