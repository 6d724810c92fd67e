# The project's options and build-time settings, all in one place.

set(LANZHOU_CONTACT_ADDRESS "yuanfan@example.com" CACHE STRING
    "The maker's contact address shown in the under-construction message and the About window")
set(LANZHOU_REFERENCE_LINK "https://baike.baidu.com/item/等差数列" CACHE STRING
    "The reference link shown in the formula window")
option(LANZHOU_WERROR "Treat warnings as errors" OFF)
option(LANZHOU_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(LANZHOU_FUZZ "Build the fuzz targets for libFuzzer (needs Clang)" OFF)
option(LANZHOU_BUILD_GUI "Build the Qt window toolkit and the program" ON)
option(LANZHOU_BUILD_TESTS "Build the tests" ON)
option(LANZHOU_BUILD_BENCH "Build the benchmarks" ON)
set(LANZHOU_GTEST_SOURCE_DIR "" CACHE PATH
    "GoogleTest's source tree, built with the project where the target has no GoogleTest package")
# AppStream wants the id in lowercase; the desktop entry is named after it,
# and the program's windows carry it as their Wayland app_id and X11 WM_CLASS.
set(LANZHOU_APPSTREAM_ID "com.example.lanzhoumath" CACHE STRING
    "AppStream component id, a reverse domain name of the maker's in lowercase")
string(TOLOWER "${LANZHOU_APPSTREAM_ID}" LANZHOU_DESKTOP_ID)
