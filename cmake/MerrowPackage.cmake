# Install rules, the exported targets, the find_package configuration and the pkg-config files.
#
# Two components: `merrow` (the builder library, its headers, the configuration, the documentation) and
# `host-stand-in` (merrow_host and its headers), which a deployment against the real host leaves out.
# Library headers install under <includedir>/merrow, the stand-in host's under <includedir>/merrow_host,
# each in its folder as the includes name it (`framework/…`, `corvane/…`).
include(CMakePackageConfigHelpers)

set(MERROW_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/merrow)
set(MERROW_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# The stand-in host.
install(TARGETS merrow_host EXPORT merrowHostTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT host-stand-in)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/host/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/merrow_host
        COMPONENT host-stand-in FILES_MATCHING PATTERN "*.hpp" PATTERN "*.def")
install(EXPORT merrowHostTargets NAMESPACE merrow:: DESTINATION ${MERROW_CMAKE_DIR} COMPONENT host-stand-in)

# The builder library.
if(TARGET merrow)
  # Installed, it finds the host libraries beside it.
  set_target_properties(merrow PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS merrow EXPORT merrowTargets LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT merrow)
  set(header_dirs)
  foreach(dir ${MERROW_SUBSYSTEMS})
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${dir})
      list(APPEND header_dirs ${PROJECT_SOURCE_DIR}/${dir})
    endif()
  endforeach()
  install(DIRECTORY ${header_dirs} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/merrow COMPONENT merrow
          FILES_MATCHING PATTERN "*.hpp" PATTERN "*.def")
  install(EXPORT merrowTargets NAMESPACE merrow:: DESTINATION ${MERROW_CMAKE_DIR} COMPONENT merrow)
endif()

# Callers need the language level the headers are written in.
target_compile_features(merrow_host PUBLIC cxx_std_20)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/merrowConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/package/merrowConfig.cmake
                              INSTALL_DESTINATION ${MERROW_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/merrowConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/package/merrowConfig.cmake ${PROJECT_BINARY_DIR}/package/merrowConfigVersion.cmake
        DESTINATION ${MERROW_CMAKE_DIR} COMPONENT merrow)

# pkg-config files locate the prefix from where they lie, so that `cmake --install --prefix` may move it.
function(merrow_pkgconfig_dir var dir)
  if(IS_ABSOLUTE "${dir}")
    set(${var} "${dir}" PARENT_SCOPE)
  else()
    set(${var} "\${prefix}/${dir}" PARENT_SCOPE)
  endif()
endfunction()
if(IS_ABSOLUTE "${MERROW_PKGCONFIG_DIR}")
  set(MERROW_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH relative "/prefix/${MERROW_PKGCONFIG_DIR}" "/prefix")
  string(REGEX REPLACE "/$" "" relative "${relative}")
  set(MERROW_PC_PREFIX "\${pcfiledir}/${relative}")
endif()
merrow_pkgconfig_dir(MERROW_PC_LIBDIR "${CMAKE_INSTALL_LIBDIR}")
merrow_pkgconfig_dir(MERROW_PC_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}")
foreach(name merrow merrow_host)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${name}.pc.in ${PROJECT_BINARY_DIR}/package/${name}.pc @ONLY)
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/package/merrow_host.pc DESTINATION ${MERROW_PKGCONFIG_DIR} COMPONENT host-stand-in)
install(FILES ${PROJECT_BINARY_DIR}/package/merrow.pc DESTINATION ${MERROW_PKGCONFIG_DIR} COMPONENT merrow)

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT merrow)
