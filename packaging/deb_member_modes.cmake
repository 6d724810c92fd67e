# Run by cpack once it has written the .deb. CPack gives the archive's members
# (debian-binary, control.tar.gz, data.tar.gz) the modes of the files it made
# them from, and those follow the umask; dpkg-deb writes 100644 whatever the
# umask, and so does this, so that the umask cannot change the package's bytes.
# Only the mode field of each ar header is rewritten, in place.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    if(NOT deb MATCHES "\\.deb$")
        continue()
    endif()
    file(READ ${deb} magic LIMIT 8)
    if(NOT magic STREQUAL "!<arch>\n")
        message(FATAL_ERROR "${deb} is not an ar archive")
    endif()
    file(SIZE ${deb} total)
    set(offset 8)
    while(offset LESS total)
        # name 16, date 12, owner 6, group 6, mode 8, size 10, then "`\n"
        file(READ ${deb} header OFFSET ${offset} LIMIT 60)
        string(SUBSTRING "${header}" 48 10 size)
        string(STRIP "${size}" size)
        if(NOT size MATCHES "^[0-9]+$")
            message(FATAL_ERROR "${deb}: no member size at byte ${offset}")
        endif()
        math(EXPR mode_offset "${offset} + 40")
        execute_process(
            COMMAND sh -c "printf '100644  ' | dd of=\"$1\" bs=1 seek=$2 conv=notrunc status=none" sh ${deb} ${mode_offset}
            RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "${deb}: cannot rewrite the mode of the member at byte ${offset}")
        endif()
        math(EXPR offset "${offset} + 60 + ${size} + ${size} % 2")  # members start on even bytes
    endwhile()
endforeach()
