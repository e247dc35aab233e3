# Precompiled Qt and GoogleTest headers for the window tests, whose files spend much of their
# compile time in them. Only where g++ builds for the machine it runs on (the g++ build,
# build/): the clang and MinGW-w64 builds compile every header themselves, and so also catch a
# file that leaves out an include the precompiled header would give it. clang-tidy reads
# build/'s compile commands without it (scripts/tidy_units.py). The windows' own libraries have
# none: with -g such a header is some 370 MB, and their files, which include far less of Qt,
# compiled no faster with it.
option(PLIMSA_PRECOMPILED_HEADERS "Precompile the window tests' headers (native g++ only)" ON)
if(NOT PLIMSA_PRECOMPILED_HEADERS OR NOT TARGET plimsa_window_tests OR WIN32
   OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  return()
endif()
target_precompile_headers(plimsa_window_tests PRIVATE <QtWidgets> <QTest> <gtest/gtest.h>)
