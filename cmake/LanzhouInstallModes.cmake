# Run last among the install rules. CMake makes the folders it installs into
# with mkdir(2), whose mode the umask cuts down: under umask 077 every folder
# would be 0700, and a package or a system installed from it would hide
# /usr/share/applications from every other user. Each folder that holds an
# installed file, up to the staging folder (DESTDIR) or the prefix, is set to
# 0755 here whatever the umask.
install(CODE [[
    set(top "$ENV{DESTDIR}")
    if(top STREQUAL "")
        set(top "${CMAKE_INSTALL_PREFIX}")
    endif()
    cmake_path(NORMAL_PATH top)
    string(REGEX REPLACE "/$" "" top "${top}")
    # An install script runs without the project's policies: no IN_LIST here,
    # and the top is compared as text, never as a pattern.
    string(LENGTH "${top}" top_length)
    set(folders)
    foreach(installed IN LISTS CMAKE_INSTALL_MANIFEST_FILES)  # paths without DESTDIR
        cmake_path(GET installed PARENT_PATH folder)
        set(folder "$ENV{DESTDIR}${folder}")
        foreach(depth RANGE 255)  # deeper than any path
            string(LENGTH "${folder}" length)
            if(length LESS top_length)
                break()
            endif()
            string(SUBSTRING "${folder}/" 0 ${top_length} head)
            string(SUBSTRING "${folder}/" ${top_length} 1 after)
            list(FIND folders "${folder}" seen)
            if(NOT head STREQUAL top OR NOT after STREQUAL "/" OR seen GREATER -1)
                break()
            endif()
            list(APPEND folders "${folder}")
            cmake_path(GET folder PARENT_PATH folder)
        endforeach()
    endforeach()
    if(folders)
        file(CHMOD ${folders} DIRECTORY_PERMISSIONS
             OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
]])
