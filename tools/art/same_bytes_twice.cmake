# Runs the art generator twice into separate folders and fails unless both runs wrote the same
# bytes: the pictures must not depend on the clock, the machine's randomness or memory layout.
# Usage: cmake -DGENERATOR=<crumlet_art> -DWORK=<scratch folder> -P same_bytes_twice.cmake
foreach(run first second)
    file(REMOVE_RECURSE "${WORK}/${run}")
    file(MAKE_DIRECTORY "${WORK}/${run}")
    execute_process(COMMAND "${GENERATOR}" "${WORK}/${run}" "${WORK}/${run}/pictures.png"
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "the art generator failed on its ${run} run")
    endif()
endforeach()
foreach(picture WELL_BRICKS.bmp BACK_1.bmp TITLE.bmp MAINICON.ico MAINICON.svg
                MAINICON_SYMBOLIC.svg pictures.png)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
                            "${WORK}/first/${picture}" "${WORK}/second/${picture}"
                    RESULT_VARIABLE different)
    if(different)
        message(FATAL_ERROR "${picture} came out different on two runs of the art generator")
    endif()
endforeach()
message(STATUS "two runs of the art generator wrote the same bytes")
