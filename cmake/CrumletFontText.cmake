# Writes every character that a program can draw into one UTF-8 text file, for the font
# subsetter: the single-quoted strings of its window descriptions, the double-quoted string
# literals of the sources that hold texts it shows, and texts given as they are.
#
#   cmake -DOUTPUT=<file> -DFORMS=<a|b> -DSOURCES=<a|b> -DTEXTS=<a|b> -P CrumletFontText.cmake
#
# Lists are separated by '|', which no path or text here needs.

foreach(variable OUTPUT FORMS SOURCES TEXTS)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "CrumletFontText.cmake: ${variable} is not given")
    endif()
endforeach()

# CMake lists split at ';', which a text may hold, so it travels as a control character, which
# no text here may hold.
string(ASCII 1 semicolon)

# Appends every string that the pattern matches in the file's lines, its quotes taken off by
# the strip pattern, one a line.
function(append_strings file pattern strip)
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "CrumletFontText.cmake: '${file}' is missing")
    endif()
    file(READ "${file}" content)
    string(REPLACE ";" "${semicolon}" content "${content}")
    string(REPLACE "\n" ";" lines "${content}")
    set(found "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*//")
            continue()
        endif()
        string(REGEX MATCHALL "${pattern}" strings "${line}")
        foreach(value IN LISTS strings)
            string(REGEX REPLACE "${strip}" "\\1" value "${value}")
            string(APPEND found "${value}\n")
        endforeach()
    endforeach()
    set(text "${text}${found}" PARENT_SCOPE)
endfunction()

set(text "")
string(REPLACE "|" ";" forms "${FORMS}")
foreach(form IN LISTS forms)
    append_strings("${form}" "'([^']|'')*'" "^'(.*)'$")
endforeach()
string(REPLACE "''" "'" text "${text}")
string(REPLACE "|" ";" sources "${SOURCES}")
foreach(source IN LISTS sources)
    append_strings("${source}" "\"[^\"]*\"" "^\"(.*)\"$")
endforeach()
string(REPLACE "|" "\n" texts "${TEXTS}")
string(APPEND text "${texts}\n")
string(REPLACE "${semicolon}" ";" text "${text}")
file(WRITE "${OUTPUT}" "${text}")
