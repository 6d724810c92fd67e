# lanzhou_expose_headers(TARGET [EXCLUDE name...] [FILES path...])
# Gives TARGET an include folder of its own in the build tree that holds the
# headers of the current source folder, under the paths they have from the
# top folder ("numeric/outcome.h"), and nothing else. Dependants see it only
# through linking TARGET, so an include across the layers fails to compile.
# Sub-folders with a CMakeLists.txt of their own belong to another target and
# are left out; other sub-folders go in whole. EXCLUDE leaves out headers of
# this folder that another target owns; FILES adds headers (paths from the
# top folder) that live elsewhere but belong to TARGET.
#
# The folder is made of symbolic links to the sources, so editors and
# debuggers see the real files. Where links cannot be made (Windows without
# the right to make them), TARGET sees the whole top folder instead.
function(lanzhou_expose_headers target)
    cmake_parse_arguments(H "" "" "EXCLUDE;FILES" ${ARGN})
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})

    set(links)
    file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
         ${CMAKE_CURRENT_SOURCE_DIR}/*)
    foreach(entry IN LISTS entries)
        set(path ${CMAKE_CURRENT_SOURCE_DIR}/${entry})
        if(entry IN_LIST H_EXCLUDE)
            continue()
        elseif(IS_DIRECTORY ${path})
            if(NOT EXISTS ${path}/CMakeLists.txt)
                list(APPEND links ${folder}/${entry})
            endif()
        elseif(entry MATCHES "\\.h$")
            list(APPEND links ${folder}/${entry})
        endif()
    endforeach()
    list(APPEND links ${H_FILES})

    # A folder made anew each time, so a header moved away is gone from it too.
    file(REMOVE_RECURSE ${root})
    foreach(link IN LISTS links)
        get_filename_component(parent ${root}/${link} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${link} ${root}/${link} RESULT failed SYMBOLIC)
        if(failed)
            message(STATUS "${target}: no symbolic links here (${failed}); it sees the whole source tree")
            target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
            return()
        endif()
    endforeach()
    get_target_property(kind ${target} TYPE)
    if(kind STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()

# lanzhou_see_test_headers()
# The targets of the current folder and below see the test folder's own
# headers ("tests/support/qt_harness.h") beside what they link.
function(lanzhou_see_test_headers)
    set(root ${PROJECT_BINARY_DIR}/include/lanzhou_tests)
    if(NOT EXISTS ${root}/tests)
        file(MAKE_DIRECTORY ${root})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests ${root}/tests RESULT failed SYMBOLIC)
        if(failed)
            set(root ${PROJECT_SOURCE_DIR})
        endif()
    endif()
    include_directories(${root})
endfunction()
