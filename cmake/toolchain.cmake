# Picks the newest Clang on the machine, unless CXX or CMAKE_CXX_COMPILER names a compiler.
if(NOT DEFINED CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
  find_program(LARKHOLLOW_CLANG NAMES clang++-19 clang++-20 clang++-18 clang++-17 clang++-16 clang++)
  if(LARKHOLLOW_CLANG)
    set(CMAKE_CXX_COMPILER ${LARKHOLLOW_CLANG})
  endif()
endif()
