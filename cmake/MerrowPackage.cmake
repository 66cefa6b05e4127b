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

# The builder libraries this tree builds (MERROW_LIBRARIES), each exported as merrow::<library> with its
# PUBLIC MERROW_OLDER_BUILD, and the headers of every class they carry: one set serves both libraries.
# Each library's carries header (merrow_carries.hpp: MERROW_CARRIES(Class)) installs in a folder of its own,
# which its exported target and its pkg-config file put on the include path.
set(MERROW_INSTALLED_LIBRARIES)
set(header_files)
foreach(library ${MERROW_LIBRARIES})
  if(NOT TARGET ${library})
    continue()
  endif()
  list(APPEND MERROW_INSTALLED_LIBRARIES ${library})
  # Installed, it finds the host libraries beside it.
  set_target_properties(${library} PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS ${library} EXPORT merrowTargets LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT merrow)
  target_include_directories(${library} PUBLIC
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/merrow/carries/${library}>)
  install(FILES ${PROJECT_BINARY_DIR}/carries/${library}/merrow_carries.hpp
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/merrow/carries/${library} COMPONENT merrow)
  list(APPEND header_files ${MERROW_${library}_HEADERS})
endforeach()
list(REMOVE_DUPLICATES header_files)
foreach(header ${header_files})
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${header})
  get_filename_component(dir ${relative} DIRECTORY)
  install(FILES ${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/merrow/${dir} COMPONENT merrow)
endforeach()
if(MERROW_INSTALLED_LIBRARIES)
  install(EXPORT merrowTargets NAMESPACE merrow:: DESTINATION ${MERROW_CMAKE_DIR} COMPONENT merrow)
endif()

# Callers need the language level the headers are written in.
target_compile_features(merrow_host PUBLIC cxx_std_20)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/merrowConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/package/merrowConfig.cmake
                              INSTALL_DESTINATION ${MERROW_CMAKE_DIR})
# The version file also refuses a package built for another pointer size (a 64-bit project finding the
# 32-bit package, and the reverse): its libraries could not be linked.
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
configure_file(${CMAKE_CURRENT_LIST_DIR}/merrow_host.pc.in ${PROJECT_BINARY_DIR}/package/merrow_host.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/package/merrow_host.pc DESTINATION ${MERROW_PKGCONFIG_DIR} COMPONENT host-stand-in)
# One file per builder library (merrow.pc, merrow_older.pc) from one template.
foreach(MERROW_PC_LIBRARY ${MERROW_INSTALLED_LIBRARIES})
  set(MERROW_PC_OLDER 0)
  set(MERROW_PC_DESCRIPTION "CAM builders: editable, undoable, journal-able front ends over the host's CAM objects")
  if(MERROW_PC_LIBRARY STREQUAL "merrow_older")
    set(MERROW_PC_OLDER 1)
    string(APPEND MERROW_PC_DESCRIPTION " (the older build, for the older release)")
  endif()
  configure_file(${CMAKE_CURRENT_LIST_DIR}/merrow.pc.in ${PROJECT_BINARY_DIR}/package/${MERROW_PC_LIBRARY}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/package/${MERROW_PC_LIBRARY}.pc DESTINATION ${MERROW_PKGCONFIG_DIR}
          COMPONENT merrow)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT merrow)
install(FILES ${PROJECT_SOURCE_DIR}/docs/using.md ${PROJECT_SOURCE_DIR}/docs/classes.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT merrow)
