# SourceDate.cmake: the date of the sources, in seconds since 1970-01-01 00:00 UTC, for every
# date a build writes, so that two builds of the same sources give the same bytes.
#
# The date is SOURCE_DATE_EPOCH when it is set; else the date of the last commit, when the
# sources are a Git work tree; else the date of the newest entry of packaging/changelog.
#
#   cmake -DSOURCE_DIR=<sources> -DOUTPUT=<file> -P SourceDate.cmake
#       writes the date to <file>, leaving the file alone when it holds that date already.
#   cmake -DDATE_FILE=<file> -P SourceDate.cmake -- <program> [<argument>...]
#       runs the program with SOURCE_DATE_EPOCH set to the date in <file>.
cmake_minimum_required(VERSION 3.25)

# Seconds since the epoch of a changelog entry's date line, in the form
# " -- Name <address>  Wed, 16 Dec 2026 17:00:00 +0000".
function(_quorvane_changelog_date changelog out)
  file(STRINGS ${changelog} _lines REGEX "^ -- ")
  list(GET _lines 0 _line)
  set(_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  if(NOT _line MATCHES
     ">  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ([0-9]+):([0-9]+):([0-9]+) ([+-])([0-9][0-9])([0-9][0-9])$")
    message(FATAL_ERROR "no date in the newest entry of ${changelog}: ${_line}")
  endif()
  foreach(_i RANGE 1 9)
    set(_part${_i} "${CMAKE_MATCH_${_i}}")
  endforeach()
  # Whole numbers without leading zeros, which CMake would not read as decimal.
  foreach(_i 1 3 4 5 6 8 9)
    string(REGEX REPLACE "^0+([0-9])" "\\1" _part${_i} "${_part${_i}}")
  endforeach()
  set(_name ${_part2})
  set(_sign ${_part7})
  set(_day ${_part1})
  list(FIND _months ${_name} _month)
  math(EXPR _month "${_month} + 1")
  set(_year ${_part3})
  # Days from 1970-01-01 to the date, for years after 0 (the days-from-civil count, with the
  # year starting in March so that the leap day comes last).
  if(_month LESS_EQUAL 2)
    math(EXPR _year "${_year} - 1")
    math(EXPR _shifted "${_month} + 9")
  else()
    math(EXPR _shifted "${_month} - 3")
  endif()
  math(EXPR _era "${_year} / 400")
  math(EXPR _year_of_era "${_year} - ${_era} * 400")
  math(EXPR _day_of_year "(153 * ${_shifted} + 2) / 5 + ${_day} - 1")
  math(EXPR _day_of_era
       "${_year_of_era} * 365 + ${_year_of_era} / 4 - ${_year_of_era} / 100 + ${_day_of_year}")
  math(EXPR _days "${_era} * 146097 + ${_day_of_era} - 719468")
  math(EXPR _offset "${_part8} * 3600 + ${_part9} * 60")
  if(_sign STREQUAL "-")
    math(EXPR _offset "0 - ${_offset}")
  endif()
  math(EXPR _seconds
       "${_days} * 86400 + ${_part4} * 3600 + ${_part5} * 60 + ${_part6} - ${_offset}")
  set(${out} ${_seconds} PARENT_SCOPE)
endfunction()

function(_quorvane_source_date source_dir out)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
      message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a number of seconds: $ENV{SOURCE_DATE_EPOCH}")
    endif()
    set(${out} $ENV{SOURCE_DATE_EPOCH} PARENT_SCOPE)
    return()
  endif()
  find_program(_git git)
  if(_git AND EXISTS ${source_dir}/.git)
    execute_process(COMMAND ${_git} -C ${source_dir} log -1 --format=%ct
                    OUTPUT_VARIABLE _commit OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE _status ERROR_QUIET)
    if(_status EQUAL 0 AND _commit MATCHES "^[0-9]+$")
      set(${out} ${_commit} PARENT_SCOPE)
      return()
    endif()
  endif()
  _quorvane_changelog_date(${source_dir}/packaging/changelog _release)
  set(${out} ${_release} PARENT_SCOPE)
endfunction()

if(DEFINED OUTPUT)
  _quorvane_source_date(${SOURCE_DIR} _date)
  set(_old "")
  if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} _old)
  endif()
  if(NOT _old STREQUAL "${_date}\n")
    file(WRITE ${OUTPUT} "${_date}\n")
  endif()
elseif(DEFINED DATE_FILE)
  file(STRINGS ${DATE_FILE} _date LIMIT_COUNT 1)
  set(_command)
  set(_seen_separator FALSE)
  math(EXPR _last "${CMAKE_ARGC} - 1")
  foreach(_i RANGE ${_last})
    if(_seen_separator)
      list(APPEND _command "${CMAKE_ARGV${_i}}")
    elseif(CMAKE_ARGV${_i} STREQUAL "--")
      set(_seen_separator TRUE)
    endif()
  endforeach()
  if(NOT _command)
    message(FATAL_ERROR "SourceDate.cmake: no program to run after --")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${_date})
  execute_process(COMMAND ${_command} COMMAND_ERROR_IS_FATAL ANY)
endif()
