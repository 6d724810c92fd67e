# cmake -DINPUT=file -DOUTPUT=file.cpp -P EmbedBytes.cmake
# Writes the bytes of INPUT as the body of lanzhou::forms::programIcon().
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
file(WRITE ${OUTPUT}
"// Generated from ${INPUT} by cmake/EmbedBytes.cmake; do not edit.\n"
"#include \"forms/program_icon.h\"\n"
"namespace lanzhou::forms {\n"
"namespace { constexpr char iconBytes[] = {${bytes} 0}; }\n"
"std::string_view programIcon() { return {iconBytes, ${size}}; }\n"
"}  // namespace lanzhou::forms\n")
