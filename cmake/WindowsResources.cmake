# The resources every Windows program of the game carries: the icon (drawn by the build for this
# machine, cmake/HostGenerated.cmake), version information and a manifest (per-monitor DPI
# awareness, the system's common controls).
include_guard(GLOBAL)

function(quorvane_windows_resources target _name _description)
  set(QUORVANE_WINDOWS_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${_name}.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.manifest.in
                 ${QUORVANE_WINDOWS_MANIFEST} @ONLY)
  set(_rc ${CMAKE_CURRENT_BINARY_DIR}/${_name}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in ${_rc} @ONLY)
  target_sources(${target} PRIVATE ${_rc})
  set_property(SOURCE ${_rc} APPEND PROPERTY OBJECT_DEPENDS
               ${QUORVANE_WINDOWS_ICON} ${QUORVANE_WINDOWS_MANIFEST})
endfunction()
