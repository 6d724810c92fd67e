# Compiler settings shared by every target of the project.
add_library(lanzhou_options INTERFACE)
add_library(lanzhou::options ALIAS lanzhou_options)

if(MSVC)
    # The sources are UTF-8 with Chinese texts. Without /fp:contract, /fp:precise
    # makes no fused multiply-add (Visual Studio 2022).
    target_compile_options(lanzhou_options INTERFACE /W4 /utf-8 /fp:precise /permissive-)
    if(LANZHOU_WERROR)
        target_compile_options(lanzhou_options INTERFACE /WX)
    endif()
else()
    target_compile_options(lanzhou_options INTERFACE
        -Wall -Wextra -Wpedantic
        # The calculators' rounding must not change: no fused multiply-add, no fast-math.
        -ffp-contract=off -fno-fast-math)
    if(LANZHOU_WERROR)
        target_compile_options(lanzhou_options INTERFACE -Werror)
    endif()
endif()
if(LANZHOU_SANITIZE)
    target_compile_options(lanzhou_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(lanzhou_options INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(lanzhou_options INTERFACE
    ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
