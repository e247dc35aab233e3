# Precompiled Qt and GoogleTest headers for the windows' libraries and their tests: a window TU
# spends most of its compile time in them. Only where g++ builds for the machine it runs on (the
# g++ build, build/): the clang and MinGW-w64 builds compile every header themselves, and so
# also catch a file that leaves out an include the precompiled header would give it. clang-tidy
# reads build/'s compile commands without them (scripts/tidy_units.py). Each target has a
# header of its own: they link different Qt modules, whose definitions a shared one would not
# match.
option(PLIMSA_PRECOMPILED_HEADERS "Precompile the Qt and GoogleTest headers (native g++ only)" ON)
if(NOT PLIMSA_PRECOMPILED_HEADERS OR NOT PLIMSA_GUI OR WIN32
   OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  return()
endif()
foreach(target plimsa_platform plimsa_app plimsa_about plimsa_schedule)
  target_precompile_headers(${target} PRIVATE <QtWidgets>)
endforeach()
if(TARGET plimsa_window_tests)
  target_precompile_headers(plimsa_window_tests PRIVATE <QtWidgets> <QTest> <gtest/gtest.h>)
endif()
