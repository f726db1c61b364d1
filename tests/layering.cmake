# The rules and the controls below the program link no X client or font configuration library of
# their own: only the window cover and the font warm-up do, and only the program links those. A
# library that pulled them in again (a target linked to the wrong layer) shows in the link lines of
# the tests that link the lower layers alone.
foreach(target IN LISTS TARGETS)
  file(READ ${BINARY_DIR}/CMakeFiles/${target}.dir/link.txt line)
  if(line MATCHES "(libxcb|-lxcb|libfontconfig|-lfontconfig)")
    message(FATAL_ERROR "${target} links ${CMAKE_MATCH_1}: a layer below the program links X or Fontconfig")
  endif()
endforeach()
message(STATUS "no X or Fontconfig library in the link lines of: ${TARGETS}")
