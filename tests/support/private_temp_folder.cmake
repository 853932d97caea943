# The private temporary folder of one test executable (its tests run with TMPDIR pointing at it).
#   cmake -DFOLDER=DIR -DACTION=make -P private_temp_folder.cmake    empties it before the tests
#   cmake -DFOLDER=DIR -DACTION=check -P private_temp_folder.cmake   fails when a test left anything
# A folder left behind is a test that removed its folder before it had stopped writing there (a
# save written after the teardown makes the writable folder again) or never removed what it made.
if(ACTION STREQUAL "make")
  file(REMOVE_RECURSE "${FOLDER}")
  file(MAKE_DIRECTORY "${FOLDER}")
elseif(ACTION STREQUAL "check")
  file(GLOB left LIST_DIRECTORIES true RELATIVE "${FOLDER}" "${FOLDER}/*")
  if(left)
    set(report "")
    foreach(entry IN LISTS left)
      file(GLOB_RECURSE inside LIST_DIRECTORIES true RELATIVE "${FOLDER}/${entry}" "${FOLDER}/${entry}/*")
      string(REPLACE ";" " " inside "${inside}")
      string(APPEND report "\n  ${entry}/ ${inside}")
    endforeach()
    list(LENGTH left count)
    message(FATAL_ERROR "${count} left in the tests' temporary folder ${FOLDER}:${report}")
  endif()
else()
  message(FATAL_ERROR "ACTION is make or check, not '${ACTION}'")
endif()
