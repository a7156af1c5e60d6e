# Compile and link jobs are held to what the machine's memory can take; ninja starts as many jobs as
# there are cores and two more, which on a machine with many cores and little memory has compiles
# killed for memory. Under the sanitizers with full debug information (measured on the debug preset,
# peak resident memory of every job of a full build) a compile of the layers takes about 300 MB, one
# in ten more than 500 MB, one in a hundred more than 750 MB and the largest (the table rows and the
# database fields, a handful of files) 1.3 GB; a compile is counted at 800 MB, which lets the ordinary
# ones fill the pool while the few large ones, spread over the build, still fit. A unit of the game
# suite (eight test files) takes up to 2.4 GB and a link up to 2.1 GB, counted at their largest. Of
# the memory (less 2 GB for the rest of the machine) two fifths go to compiles, nine twentieths to
# the game suite's units (they come last and are the longest) and the rest to links; each pool has at
# least one job.
cmake_host_system_information(RESULT _game_memory_mib QUERY TOTAL_PHYSICAL_MEMORY)
math(EXPR _game_budget_mib "${_game_memory_mib} - 2048")
if(_game_budget_mib LESS 2048)
  set(_game_budget_mib 2048)
endif()

function(_game_job_pool_size out share_percent job_mib)
  math(EXPR size "${_game_budget_mib} * ${share_percent} / 100 / ${job_mib}")
  if(size LESS 1)
    set(size 1)
  endif()
  set(${out} ${size} PARENT_SCOPE)
endfunction()

_game_job_pool_size(GAME_COMPILE_JOBS 40 800)
_game_job_pool_size(GAME_SUITE_UNIT_JOBS 45 2458)
_game_job_pool_size(GAME_LINK_JOBS 15 2150)
set_property(GLOBAL APPEND PROPERTY JOB_POOLS game_compile=${GAME_COMPILE_JOBS}
                                              game_suite_unit=${GAME_SUITE_UNIT_JOBS}
                                              game_link=${GAME_LINK_JOBS})
set(CMAKE_JOB_POOL_COMPILE game_compile)
set(CMAKE_JOB_POOL_LINK game_link)
message(STATUS "Job pools for ${_game_memory_mib} MiB of memory: compiles ${GAME_COMPILE_JOBS}, "
               "game suite units ${GAME_SUITE_UNIT_JOBS}, links ${GAME_LINK_JOBS}")
