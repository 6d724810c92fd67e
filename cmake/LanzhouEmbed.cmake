# lanzhou_embed_bytes(OUTPUT_VARIABLE INPUT file HEADER h NAMESPACE ns FUNCTION f)
# Generates a source that defines ns::f() returning the bytes of the file;
# the generated file's path goes into OUTPUT_VARIABLE.
function(lanzhou_embed_bytes out)
    cmake_parse_arguments(E "" "INPUT;HEADER;NAMESPACE;FUNCTION" "" ${ARGN})
    set(cpp ${PROJECT_BINARY_DIR}/generated/${E_FUNCTION}_data.cpp)
    add_custom_command(OUTPUT ${cpp}
        COMMAND ${CMAKE_COMMAND} -DINPUT=${E_INPUT} -DOUTPUT=${cpp} -DHEADER=${E_HEADER}
                -DNAMESPACE=${E_NAMESPACE} -DFUNCTION=${E_FUNCTION}
                -P ${PROJECT_SOURCE_DIR}/cmake/EmbedBytes.cmake
        DEPENDS ${E_INPUT} ${PROJECT_SOURCE_DIR}/cmake/EmbedBytes.cmake
        COMMENT "Embedding ${E_INPUT} as ${E_FUNCTION}()")
    set(${out} ${cpp} PARENT_SCOPE)
endfunction()
