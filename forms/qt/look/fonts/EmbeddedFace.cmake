# The embedded face: AR PL UMing CN cut at build time to the characters of the
# program's fixed texts (make_face.py), a resource of the toolkit library. The
# definitions' texts come from lanzhou_fixed_texts, which links the
# definitions; the texts of handlers and of the toolkit from the string
# literals of their sources.
set(LANZHOU_SONG_FONT /usr/share/fonts/truetype/arphic/uming.ttc CACHE FILEPATH
    "The AR PL UMing collection the embedded face is cut from (Debian's fonts-arphic-uming)")
set(LANZHOU_SONG_FONT_INDEX 0 CACHE STRING "The face of that collection: 0 is AR PL UMing CN")
if(NOT EXISTS ${LANZHOU_SONG_FONT})
    message(FATAL_ERROR "${LANZHOU_SONG_FONT} is missing: apt-get install fonts-arphic-uming")
endif()

# Debian's python3 with its fontTools (python3-fonttools), whatever python3 comes first on PATH.
find_program(LANZHOU_FACE_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT LANZHOU_FACE_PYTHON)
    find_program(LANZHOU_FACE_PYTHON NAMES python3 REQUIRED)
endif()
execute_process(COMMAND ${LANZHOU_FACE_PYTHON} -c "import fontTools.subset"
    RESULT_VARIABLE fonttools_missing OUTPUT_QUIET ERROR_QUIET)
if(fonttools_missing)
    message(FATAL_ERROR "${LANZHOU_FACE_PYTHON} cannot import fontTools: apt-get install python3-fonttools")
endif()

add_executable(lanzhou_fixed_texts ${CMAKE_CURRENT_LIST_DIR}/fixed_texts.cpp)
target_link_libraries(lanzhou_fixed_texts PRIVATE lanzhou::options lanzhou::program_windows)

file(GLOB text_sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/app/*.cpp
    ${PROJECT_SOURCE_DIR}/progression/*.cpp ${PROJECT_SOURCE_DIR}/progression/windows/*.cpp
    ${PROJECT_SOURCE_DIR}/figures/*.cpp ${PROJECT_SOURCE_DIR}/figures/windows/*.cpp
    ${PROJECT_SOURCE_DIR}/info/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/*/*.cpp)
set(face_dir ${CMAKE_CURRENT_BINARY_DIR}/face)
set(face_files ${face_dir}/lanzhou-uming.ttc)
set(make_face ${LANZHOU_FACE_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/make_face.py
    --font ${LANZHOU_SONG_FONT} --index ${LANZHOU_SONG_FONT_INDEX} --texts ${face_dir}/texts.txt)
# One collection of two faces over the same glyphs: with printable ASCII for
# "宋体", whose digits and Latin letters UMing draws; without it for the
# default font, whose Latin text stays in the desktop's face.
add_custom_command(OUTPUT ${face_files} ${face_dir}/characters.txt
    COMMAND ${CMAKE_COMMAND} -E make_directory ${face_dir}
    COMMAND lanzhou_fixed_texts ${face_dir}/texts.txt
    COMMAND ${make_face} --family "Lanzhou UMing" --han-family "Lanzhou UMing Han"
            --output ${face_dir}/lanzhou-uming.ttc --characters ${face_dir}/characters.txt ${text_sources}
    DEPENDS lanzhou_fixed_texts ${CMAKE_CURRENT_LIST_DIR}/make_face.py ${text_sources} ${LANZHOU_SONG_FONT}
    COMMENT "Cutting the embedded faces from ${LANZHOU_SONG_FONT}"
    VERBATIM)
set_source_files_properties(${face_files} PROPERTIES GENERATED TRUE)
# Stored uncompressed, so that the font database reads them where the program is mapped.
qt_add_resources(lanzhou_forms_qt lanzhou_embedded_face
    PREFIX /lanzhou/fonts
    BASE ${face_dir}
    FILES ${face_files}
    OPTIONS --no-compress --format-version 1)  # version 1 stores no file times: the same bytes from every build

install(FILES ${CMAKE_CURRENT_LIST_DIR}/ARPHICPL.TXT DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The font's licence also goes into the package's copyright file.
set_property(GLOBAL APPEND PROPERTY LANZHOU_COPYRIGHT_PARAGRAPHS ${CMAKE_CURRENT_LIST_DIR}/uming.copyright)
