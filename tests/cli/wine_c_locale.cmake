# Gives the user of a Wine prefix the C locale's regional settings (SETTINGS, a .reg file), for
# the plimsa-calc cases that run in the C locale: Windows has no C locale. Only those cases use
# the prefix, since Wine resets the settings when a program starts there in another locale.
# PLIMSA_C_LOCALE_WINEPREFIX in the environment names the prefix in place of PREFIX.
if(DEFINED ENV{PLIMSA_C_LOCALE_WINEPREFIX})
  set(PREFIX $ENV{PLIMSA_C_LOCALE_WINEPREFIX})
endif()
file(MAKE_DIRECTORY ${PREFIX})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${PREFIX} LANG=C.UTF-8 LC_ALL=C.UTF-8
          ${EMULATOR} reg import ${SETTINGS}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "could not set the C locale's settings in ${PREFIX}: ${status}")
endif()
