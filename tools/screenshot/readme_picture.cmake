# Makes the README's picture as scripts/make-screenshot does, into the build tree, and fails
# unless it shows what the committed docs/screenshot.png shows, pixel for pixel.
# Usage: cmake -DSCREENSHOT=<crumlet_screenshot> -DSAME_PIXELS=<same_pixels>
#              -DEXPECTED=<docs/screenshot.png> -DOUTPUT=<picture to write> -P readme_picture.cmake
execute_process(COMMAND "${SCREENSHOT}" "${OUTPUT}" RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "crumlet_screenshot could not make ${OUTPUT}")
endif()
execute_process(COMMAND "${SAME_PIXELS}" "${EXPECTED}" "${OUTPUT}" RESULT_VARIABLE different)
if(different)
    message(FATAL_ERROR "the README's picture is not what scripts/make-screenshot makes at this "
                        "commit: run it, look at the picture and commit it")
endif()
