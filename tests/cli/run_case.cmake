# Runs one plimsa-calc case. The file starts with header lines
#   args: <arguments, quoted as in a shell>
#   locale: <LC_ALL value>            (optional, default C.UTF-8)
#   exit: <expected exit status>
# then a line "---" and the expected standard output. EMULATOR, when set, runs the program (Wine
# for the Windows cross-build; execute_process drops the CR of a Windows program's CR LF), and
# C_LOCALE_PREFIX (or PLIMSA_C_LOCALE_WINEPREFIX in the environment) is then the Wine prefix
# whose user settings are the C locale's.
file(READ ${CASE} content)
string(FIND "${content}" "\n---\n" split)
if(split LESS 0)
  message(FATAL_ERROR "${CASE}: no '---' line")
endif()
string(SUBSTRING "${content}" 0 ${split} header)
math(EXPR body_start "${split} + 5")
string(SUBSTRING "${content}" ${body_start} -1 expected)

set(locale "C.UTF-8")
string(REPLACE "\n" ";" header_lines "${header}")
foreach(line ${header_lines})
  if(line MATCHES "^args: (.*)$")
    separate_arguments(arguments UNIX_COMMAND "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^locale: (.*)$")
    set(locale "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^exit: (.*)$")
    set(expected_exit "${CMAKE_MATCH_1}")
  endif()
endforeach()

set(wine_prefix "")
if(DEFINED ENV{PLIMSA_C_LOCALE_WINEPREFIX})
  set(C_LOCALE_PREFIX $ENV{PLIMSA_C_LOCALE_WINEPREFIX})
endif()
if(locale MATCHES "^C" AND WINDOWS)
  if(NOT C_LOCALE_PREFIX)
    message("SKIPPED: locale ${locale}: Windows has no C locale")
    return()
  endif()
  set(wine_prefix WINEPREFIX=${C_LOCALE_PREFIX})
endif()

if(NOT locale MATCHES "^C")
  execute_process(COMMAND locale -a OUTPUT_VARIABLE available)
  string(REPLACE "UTF-8" "utf8" wanted "${locale}")
  string(FIND "${available}" "${wanted}" found)
  if(found LESS 0)
    message("SKIPPED: locale ${locale} is not installed (scripts/setup.sh generates it)")
    return()
  endif()
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=LANGUAGE LANG=${locale} LC_ALL=${locale} ${wine_prefix}
          ${EMULATOR} ${PROGRAM} ${arguments}
  OUTPUT_VARIABLE output
  RESULT_VARIABLE status)
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "${CASE}: output differs\n--- expected\n${expected}--- actual\n${output}")
endif()
if(NOT status STREQUAL expected_exit)
  message(FATAL_ERROR "${CASE}: exit status ${status}, expected ${expected_exit}")
endif()
