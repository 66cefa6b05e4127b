# Install rules, the exported targets, the find_package configuration and the pkg-config files.
#
# Components:
# - `merrow`, the deployment: what a host loads (merrow in a 64-bit tree; merrow_older in a 32-bit one, since the
#   older release's host is a 32-bit program), its headers, the configuration and the documentation.
# - `older-64`: merrow_older of a 64-bit tree, the older build's test vehicle, which no host loads, with its
#   exported target, carries header and pkg-config file. A full install has it, as the package check does; a
#   deployment leaves it out. The headers stay in `merrow`: a header of merrow names a legacy one in its
#   `#if MERROW_OLDER_BUILD` branch, and a shipped header includes nothing that is not shipped.
# - `host-stand-in` (merrow_host and its headers), in a tree built against the stand-in (MERROW_HOST); a
#   deployment leaves it out.
# Library headers install under <includedir>/merrow, the stand-in host's under <includedir>/merrow_host,
# each in its folder as the includes name it (`framework/…`, `corvane/…`).
include(CMakePackageConfigHelpers)

set(MERROW_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/merrow)
set(MERROW_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# What this tree's package is made for. A prefix may still hold the package files another build installed there
# (against another host, for another pointer size): each export file goes with a stamp of the build that made it
# (<export>Build.cmake, in its component), and the configuration loads only those of its own build.
math(EXPR bits "${CMAKE_SIZEOF_VOID_P} * 8")
if(TARGET merrow_host)
  set(MERROW_PACKAGE_BUILD "${PROJECT_VERSION}, ${bits}-bit, against the stand-in host")
else()
  string(REPLACE ";" ", " libraries "${MERROW_HOST_LIBRARIES}")
  set(MERROW_PACKAGE_BUILD "${PROJECT_VERSION}, ${bits}-bit, against the host of ${libraries}")
endif()
#   merrow_install_export(<export> <component>)
function(merrow_install_export export component)
  install(EXPORT ${export} NAMESPACE merrow:: DESTINATION ${MERROW_CMAKE_DIR} COMPONENT ${component})
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/package/${export}Build.cmake
       CONTENT "set(_merrow_built \"@MERROW_PACKAGE_BUILD@\")\n" @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/package/${export}Build.cmake DESTINATION ${MERROW_CMAKE_DIR}
          COMPONENT ${component})
endfunction()

# The stand-in host.
if(TARGET merrow_host)
  install(TARGETS merrow_host EXPORT merrowHostTargets
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT host-stand-in)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/host/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/merrow_host
          COMPONENT host-stand-in FILES_MATCHING PATTERN "*.hpp" PATTERN "*.def")
  merrow_install_export(merrowHostTargets host-stand-in)
  # Callers need the language level the headers are written in.
  target_compile_features(merrow_host PUBLIC cxx_std_20)
endif()

# The builder libraries this tree builds (MERROW_LIBRARIES), each exported as merrow::<library> with its
# PUBLIC MERROW_OLDER_BUILD, from an export file of its own (merrowTargets.cmake, merrowOlderTargets.cmake)
# in its library's component, and the headers of every class they carry: one set serves both libraries.
# Each library's carries header (merrow_carries.hpp: MERROW_CARRIES(Class)) installs in a folder of its own,
# which its exported target and its pkg-config file put on the include path.
set(MERROW_INSTALLED_LIBRARIES)
set(header_files)
foreach(library ${MERROW_LIBRARIES})
  if(NOT TARGET ${library})
    continue()
  endif()
  list(APPEND MERROW_INSTALLED_LIBRARIES ${library})
  set(component merrow)
  if(library STREQUAL "merrow_older" AND NOT CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(component older-64)
  endif()
  set(MERROW_COMPONENT_${library} ${component})
  set(export merrowTargets)
  if(library STREQUAL "merrow_older")
    set(export merrowOlderTargets)
  endif()
  # Installed, it finds the host libraries beside it.
  set_target_properties(${library} PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS ${library} EXPORT ${export} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${component})
  merrow_install_export(${export} ${component})
  target_include_directories(${library} PUBLIC
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/merrow/carries/${library}>)
  install(FILES ${PROJECT_BINARY_DIR}/carries/${library}/merrow_carries.hpp
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/merrow/carries/${library} COMPONENT ${component})
  list(APPEND header_files ${MERROW_${library}_HEADERS})
endforeach()
list(REMOVE_DUPLICATES header_files)
foreach(header ${header_files})
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${header})
  get_filename_component(dir ${relative} DIRECTORY)
  install(FILES ${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/merrow/${dir} COMPONENT merrow)
endforeach()

# The configuration names the stand-in only in a tree built against it.
set(MERROW_CONFIG_STAND_IN "")
if(TARGET merrow_host)
  file(READ ${CMAKE_CURRENT_LIST_DIR}/merrowConfigStandIn.cmake MERROW_CONFIG_STAND_IN)
endif()
# The libraries this tree installs, each with its component, so that the configuration can say why one is missing.
set(MERROW_CONFIG_LIBRARIES "")
foreach(library ${MERROW_INSTALLED_LIBRARIES})
  string(APPEND MERROW_CONFIG_LIBRARIES "set(_merrow_component_${library} ${MERROW_COMPONENT_${library}})\n")
endforeach()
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
# The host: the stand-in's own file, required by the builder libraries' files; or the headers and libraries
# named for an external host, written into them.
if(TARGET merrow_host)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/merrow_host.pc.in ${PROJECT_BINARY_DIR}/package/merrow_host.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/package/merrow_host.pc DESTINATION ${MERROW_PKGCONFIG_DIR}
          COMPONENT host-stand-in)
  set(MERROW_PC_REQUIRES "Requires: merrow_host = ${PROJECT_VERSION}")
  set(MERROW_PC_HOST_CFLAGS "")
  set(MERROW_PC_HOST_LIBS "")
else()
  set(MERROW_PC_REQUIRES "")
  set(MERROW_PC_HOST_CFLAGS "")
  foreach(dir ${MERROW_HOST_INCLUDE_DIRS})
    string(APPEND MERROW_PC_HOST_CFLAGS " -I${dir}")
  endforeach()
  set(MERROW_PC_HOST_LIBS "")
  foreach(library ${MERROW_HOST_LIBRARIES})
    if(IS_ABSOLUTE "${library}")
      string(APPEND MERROW_PC_HOST_LIBS " ${library}")
    else()
      string(APPEND MERROW_PC_HOST_LIBS " -l${library}")
    endif()
  endforeach()
endif()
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
          COMPONENT ${MERROW_COMPONENT_${MERROW_PC_LIBRARY}})
endforeach()

# The documentation, in the source tree's layout, so that the pages' paths to each other hold in the prefix.
foreach(page README.md docs/using.md docs/classes.md docs/missing-param.md docs/older-build.md host/README.md framework/README.md
             tests/README.md bench/README.md)
  get_filename_component(dir ${page} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/${page} DESTINATION ${CMAKE_INSTALL_DOCDIR}/${dir} COMPONENT merrow)
endforeach()
