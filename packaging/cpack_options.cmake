# Read by cpack when it runs. The packaged files are dated SOURCE_DATE_EPOCH,
# or the changelog's latest entry when that is not set (as dpkg-buildpackage
# does), so that the same sources always give the same .deb.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_LANZHOU_RELEASE_EPOCH})
endif()
