# Makes the Wine prefix in which the plimsa-calc cases of one locale (LOCALE) run: ROOT/LOCALE,
# or under PLIMSA_WINE_LOCALE_PREFIXES when the environment names that folder. Each locale has a
# prefix of its own because Wine rewrites a user's regional settings whenever a program starts in
# another locale than the last one there: cases in two locales side by side in one prefix would
# read each other's separators and currency. SETTINGS, when given, is a .reg file of regional
# settings for the prefix's user (the C locale's: Windows has no C locale). With PERSISTENT set
# the prefix's server stays up until killed, so that each case starts in a fraction of a second.
if(DEFINED ENV{PLIMSA_WINE_LOCALE_PREFIXES})
  set(ROOT $ENV{PLIMSA_WINE_LOCALE_PREFIXES})
endif()
set(prefix ${ROOT}/${LOCALE})
file(MAKE_DIRECTORY ${prefix})
set(wine_env ${CMAKE_COMMAND} -E env WINEPREFIX=${prefix} LANG=${LOCALE} LC_ALL=${LOCALE})
# Wine's server and services outlive the commands that start them: their output goes to files,
# not to pipes, or CMake would wait for them to end.
set(quiet OUTPUT_FILE /dev/null ERROR_FILE /dev/null)
if(DEFINED ENV{PLIMSA_WINE_LOCALE_PREFIXES})
  execute_process(COMMAND ${wine_env} wineserver -p ${quiet})
endif()
execute_process(COMMAND ${wine_env} ${EMULATOR} wineboot --init RESULT_VARIABLE status ${quiet})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "could not make the Wine prefix ${prefix}: ${status}")
endif()
if(SETTINGS)
  execute_process(COMMAND ${wine_env} ${EMULATOR} reg import ${SETTINGS} RESULT_VARIABLE status
                  ${quiet})
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "could not set the regional settings of ${prefix}: ${status}")
  endif()
endif()
