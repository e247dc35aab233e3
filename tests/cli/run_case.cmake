# Runs one plimsa-calc case. The file starts with header lines
#   args: <arguments, quoted as in a shell>
#   locale: <LC_ALL value>            (optional, default C.UTF-8)
#   language: <LANGUAGE value>        (optional, default unset; on Windows, which reads none,
#                                     the case runs only where it names the locale's language)
#   catalogues: test                  (optional: runs FIXTURE_PROGRAM, plimsa-calc over the test
#                                     translations of tests/cli/catalogues/)
#   exit: <expected exit status>
#   crlf: yes                         (optional: every line of the output ends in CR LF)
#   stdin: <file beside the case>     (optional: the standard input)
# then a line "---" and the expected standard output, and optionally a line "--- stderr" and
# the expected standard error (not checked when absent). In the expected texts @PROJECT_VERSION@
# stands for the version being built (VERSION), so that no case pins a release. EMULATOR, when
# set, runs the program (Wine for the Windows cross-build, whose text lines end in CR LF), and
# the case then runs in the Wine prefix of its locale, WINE_PREFIXES/<locale> (or under
# PLIMSA_WINE_LOCALE_PREFIXES in the environment; see wine_locale_prefix.cmake).
file(READ ${CASE} content)
string(FIND "${content}" "\n---\n" split)
if(split LESS 0)
  message(FATAL_ERROR "${CASE}: no '---' line")
endif()
string(SUBSTRING "${content}" 0 ${split} header)
math(EXPR body_start "${split} + 5")
string(SUBSTRING "${content}" ${body_start} -1 expected)
set(check_errors FALSE)
if(expected MATCHES "^--- stderr\n")
  string(SUBSTRING "${expected}" 11 -1 expected_errors)
  set(expected "")
  set(check_errors TRUE)
else()
  string(FIND "${expected}" "\n--- stderr\n" stderr_split)
  if(stderr_split GREATER_EQUAL 0)
    math(EXPR errors_start "${stderr_split} + 12")
    string(SUBSTRING "${expected}" ${errors_start} -1 expected_errors)
    math(EXPR stdout_length "${stderr_split} + 1")
    string(SUBSTRING "${expected}" 0 ${stdout_length} expected)
    set(check_errors TRUE)
  endif()
endif()

string(REPLACE "@PROJECT_VERSION@" "${VERSION}" expected "${expected}")
string(REPLACE "@PROJECT_VERSION@" "${VERSION}" expected_errors "${expected_errors}")

set(locale "C.UTF-8")
set(language_variable --unset=LANGUAGE)
string(REPLACE "\n" ";" header_lines "${header}")
foreach(line ${header_lines})
  if(line MATCHES "^args: (.*)$")
    separate_arguments(arguments UNIX_COMMAND "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^locale: (.*)$")
    set(locale "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^language: (.*)$")
    set(language "${CMAKE_MATCH_1}")
    set(language_variable LANGUAGE=${language})
  elseif(line MATCHES "^catalogues: test$")
    set(PROGRAM ${FIXTURE_PROGRAM})
  elseif(line MATCHES "^exit: (.*)$")
    set(expected_exit "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^crlf: yes$")
    set(crlf TRUE)
  elseif(line MATCHES "^stdin: (.*)$")
    get_filename_component(case_dir ${CASE} DIRECTORY)
    set(input INPUT_FILE ${case_dir}/${CMAKE_MATCH_1})
  endif()
endforeach()

# Windows reads no LANGUAGE: its display language (under Wine, the locale's) is the only one.
string(SUBSTRING "${locale}" 0 2 locale_language)
if(WINDOWS AND DEFINED language AND NOT language MATCHES "^${locale_language}")
  message("SKIPPED: locale ${locale} with LANGUAGE=${language}: Windows reads no LANGUAGE")
  return()
endif()

set(wine_prefix "")
if(DEFINED ENV{PLIMSA_WINE_LOCALE_PREFIXES})
  set(WINE_PREFIXES $ENV{PLIMSA_WINE_LOCALE_PREFIXES})
endif()
if(WINDOWS AND WINE_PREFIXES)
  set(wine_prefix WINEPREFIX=${WINE_PREFIXES}/${locale})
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

# Both execute_process's output variable and file(READ) drop the CR of a CR LF (which is how a
# Windows program ends its text lines); output that must keep them is compared byte by byte.
get_filename_component(case_name ${CASE} NAME_WE)
set(output_file ${CMAKE_CURRENT_BINARY_DIR}/${case_name}.out)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${language_variable} LANG=${locale} LC_ALL=${locale} ${wine_prefix}
          ${EMULATOR} ${PROGRAM} ${arguments}
  ${input}
  OUTPUT_FILE ${output_file}
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
file(READ ${output_file} output)
file(READ ${output_file} output_bytes HEX)
file(REMOVE ${output_file})
if(NOT output STREQUAL expected)
  # The exit status and standard error tell a program that failed to start (under Wine, say)
  # from one that printed the wrong thing.
  message(FATAL_ERROR "${CASE}: output differs\n--- expected\n${expected}--- actual\n${output}"
                      "--- exit status ${status}, standard error\n${errors}")
endif()
if(crlf)
  string(REPLACE "\n" "\r\n" expected_crlf "${expected}")
  string(HEX "${expected_crlf}" expected_bytes)
  if(NOT output_bytes STREQUAL expected_bytes)
    message(FATAL_ERROR "${CASE}: the output's lines do not all end in CR LF")
  endif()
endif()
if(check_errors AND NOT errors STREQUAL expected_errors)
  message(FATAL_ERROR
          "${CASE}: standard error differs\n--- expected\n${expected_errors}--- actual\n${errors}")
endif()
if(NOT status STREQUAL expected_exit)
  message(FATAL_ERROR "${CASE}: exit status ${status}, expected ${expected_exit}")
endif()
