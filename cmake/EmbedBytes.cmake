# cmake -DINPUT=file -DOUTPUT=file.cpp -DHEADER=path/of/header.h
#       -DNAMESPACE=ns -DFUNCTION=name -P EmbedBytes.cmake
# Writes the bytes of INPUT as the body of NAMESPACE::FUNCTION(), a
# std::string_view function that HEADER declares.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
file(WRITE ${OUTPUT}
"// Generated from ${INPUT} by cmake/EmbedBytes.cmake; do not edit.\n"
"#include \"${HEADER}\"\n"
"namespace ${NAMESPACE} {\n"
"namespace { constexpr char embeddedBytes[] = {${bytes} 0}; }\n"
"std::string_view ${FUNCTION}() { return {embeddedBytes, ${size}}; }\n"
"}  // namespace ${NAMESPACE}\n")
