# A cross build (Windows, from this machine) runs none of the generators: the pictures, the
# help documents, the translations, the window icon's pixels and the Windows icon are made once,
# by the programs of a build for the build machine (QUORVANE_HOST_BUILD), and copied from there.
# Defines the same targets and variables as tools/ and translations/ do in a native build.
set(QUORVANE_HOST_BUILD "" CACHE PATH
    "A build of this project for the build machine whose generated files this build packages")
if(NOT IS_DIRECTORY "${QUORVANE_HOST_BUILD}/bin/numpic")
  message(FATAL_ERROR "A cross build takes its generated files from a build for this machine: "
                      "build one (targets quorvane_pictures quorvane_help Quorvane_lrelease) "
                      "and name it with -DQUORVANE_HOST_BUILD=<folder>")
endif()

function(_quorvane_copy_from_host out_var target)
  set(_copies)
  foreach(_relative ${ARGN})
    set(_from ${QUORVANE_HOST_BUILD}/${_relative})
    if(NOT EXISTS ${_from})
      message(FATAL_ERROR "${_from} is missing: build it in ${QUORVANE_HOST_BUILD} first")
    endif()
    string(REGEX REPLACE "^bin/" "" _to ${_relative})
    set(_to ${QUORVANE_OUTPUT_DIR}/${_to})
    add_custom_command(OUTPUT ${_to}
      COMMAND ${CMAKE_COMMAND} -E copy ${_from} ${_to}
      DEPENDS ${_from}
      COMMENT "Taking ${_relative} from the build for this machine"
      VERBATIM)
    list(APPEND _copies ${_to})
  endforeach()
  add_custom_target(${target} DEPENDS ${_copies})
  set(${out_var} ${_copies} PARENT_SCOPE)
endfunction()

set(_pictures)
foreach(_scale "" "@2x")
  foreach(d RANGE 1 9)
    list(APPEND _pictures bin/numpic/pno${d}${_scale}.bmp)
  endforeach()
  list(APPEND _pictures bin/numpic/pnoGus${_scale}.bmp bin/numpic/backBingoPic${_scale}.gif)
endforeach()
_quorvane_copy_from_host(QUORVANE_PICTURE_FILES quorvane_pictures ${_pictures})

file(GLOB _help RELATIVE ${QUORVANE_HOST_BUILD} ${QUORVANE_HOST_BUILD}/bin/HlpQuorvane*.pdf)
_quorvane_copy_from_host(_documents quorvane_help ${_help})
set(QUORVANE_HELP_DOCUMENTS ${_documents} CACHE INTERNAL "The help documents, in every language")

file(GLOB _qm RELATIVE ${QUORVANE_HOST_BUILD} ${QUORVANE_HOST_BUILD}/bin/translations/*.qm)
_quorvane_copy_from_host(_qm_files Quorvane_lrelease ${_qm})
set(QUORVANE_QM_FILES ${_qm_files} CACHE INTERNAL "The compiled translations")

set(QUORVANE_HOST_WINDOWICON_PIXELS ${QUORVANE_HOST_BUILD}/game/windowicon_pixels.cpp)
set(QUORVANE_WINDOWS_ICON ${QUORVANE_HOST_BUILD}/icons/quorvane.ico)
foreach(_file QUORVANE_HOST_WINDOWICON_PIXELS QUORVANE_WINDOWS_ICON)
  if(NOT EXISTS ${${_file}})
    message(FATAL_ERROR "${${_file}} is missing: build it in ${QUORVANE_HOST_BUILD} first")
  endif()
endforeach()
