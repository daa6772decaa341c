# Run by cpack once it has installed into its staging folder, before it packs: the folders
# there are open to all to read, as Debian ships them. The installation made them under the
# builder's umask, which the package must not carry.
file(GLOB_RECURSE _quorvane_folders LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(_folder IN LISTS _quorvane_folders)
  if(IS_DIRECTORY "${_folder}" AND NOT IS_SYMLINK "${_folder}")
    file(CHMOD "${_folder}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                                                  GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
