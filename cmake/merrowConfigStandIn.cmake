# Built against the stand-in host: it needs the install component host-stand-in, or a merrow::merrow_host the
# project defined before calling find_package.
if(NOT TARGET merrow::merrow_host)
  if(NOT EXISTS "${CMAKE_CURRENT_LIST_DIR}/merrowHostTargets.cmake")
    set(merrow_FOUND FALSE)
    set(merrow_NOT_FOUND_MESSAGE "this package was built against the stand-in host, whose component host-stand-in is not installed and merrow::merrow_host is not defined (a build against another host: MERROW_HOST external)")
    return()
  endif()
  include("${CMAKE_CURRENT_LIST_DIR}/merrowHostTargets.cmake")
endif()
