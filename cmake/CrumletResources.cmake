# Embeds files into an executable as named resources that FindResource looks up at run time.
#
#   crumlet_add_resources(<target> [<KIND> <NAME> <file>]...
#                         [SUBSET_FONTS [TEXT_SOURCES <file>...] [TEXTS <text>...]])
#
# KIND is BITMAP, ICON, FORM or FONT; NAME is what the program looks the file up by. Relative
# files are taken from the calling directory. The two faces of the default font are always
# added, so every program can draw text without a font installed. Call it once per target.
#
# With SUBSET_FONTS the two faces keep only the glyphs the program can show, worked out at build
# time: the strings of its FORM resources, the string literals of the TEXT_SOURCES (sources
# that hold texts it shows) and the TEXTS as given. A program that draws any other text must
# not ask for it: a character left out would be drawn as a box.
#
# The files travel through the assembler's .incbin into one generated source file, which is
# rebuilt only when one of the embedded files (or the list) changes.

include_guard(GLOBAL)

# Liberation Sans 2 is under the SIL Open Font License, which lets a program carry the font
# inside it. Debian 12 puts it under truetype/liberation2 (fonts-liberation2), Debian 13 and later
# under truetype/liberation (fonts-liberation); Debian 12's truetype/liberation holds the 1.x
# files, under another licence, which are passed over.
set(_crumlet_font_dirs /usr/share/fonts /usr/local/share/fonts)
set(_crumlet_font_suffixes truetype/liberation2 truetype/liberation liberation liberation-sans)
set(_crumlet_font_packages
    "fonts-liberation2 on Debian 12, fonts-liberation on Debian 13 and later")

# _crumlet_font_is_ofl(<file> <variable>): whether the font file says it is under the OFL 1.1.
function(_crumlet_font_is_ofl font variable)
    file(STRINGS ${font} fontLicence REGEX "SIL Open Font License, Version 1\\.1" LIMIT_COUNT 1)
    if(fontLicence)
        set(${variable} TRUE PARENT_SCOPE)
    else()
        set(${variable} FALSE PARENT_SCOPE)
    endif()
endfunction()

# _crumlet_find_font(<variable> <file name> <doc>): sets the cache variable, unless it is set
# already, to the first copy of the file under the font folders that is under the OFL.
function(_crumlet_find_font variable name doc)
    if(${variable})
        return()
    endif()
    set(passedOver "")
    foreach(dir IN LISTS _crumlet_font_dirs)
        foreach(suffix IN LISTS _crumlet_font_suffixes)
            set(candidate "${dir}/${suffix}/${name}")
            if(EXISTS "${candidate}")
                _crumlet_font_is_ofl("${candidate}" ofl)
                if(ofl)
                    set(${variable} "${candidate}" CACHE FILEPATH "${doc}" FORCE)
                    return()
                endif()
                list(APPEND passedOver "${candidate}")
            endif()
        endforeach()
    endforeach()
    if(passedOver)
        string(REPLACE ";" ", " passedOver "${passedOver}")
        string(CONCAT found "; found only ${passedOver}, which does not say it is under the SIL "
                            "Open Font License 1.1 (Liberation Sans 1.x)")
    endif()
    message(FATAL_ERROR
        "Liberation Sans 2 (${name}) was not found under ${_crumlet_font_dirs}${found}. Install "
        "the Debian package that holds it (${_crumlet_font_packages}), or set ${variable} to the file.")
endfunction()

_crumlet_find_font(CRUMLET_FONT_SANS LiberationSans-Regular.ttf
                   "Liberation Sans Regular, embedded into every program as its default font")
_crumlet_find_font(CRUMLET_FONT_SANS_BOLD LiberationSans-Bold.ttf
                   "Liberation Sans Bold, embedded into every program as its bold font")
find_program(CRUMLET_PYFTSUBSET pyftsubset
             DOC "The font subsetter of fonttools, which cuts the embedded faces to the glyphs a program shows")
# The package's copyright file says the embedded font is under the Open Font License; a font
# file that does not say so itself, set by hand, would make that untrue.
foreach(font ${CRUMLET_FONT_SANS} ${CRUMLET_FONT_SANS_BOLD})
    _crumlet_font_is_ofl("${font}" ofl)
    if(NOT ofl)
        message(FATAL_ERROR
            "${font} does not say it is under the SIL Open Font License 1.1, as the package's "
            "copyright file does for the embedded font. Install Liberation Sans 2 "
            "(${_crumlet_font_packages}) and set CRUMLET_FONT_SANS and CRUMLET_FONT_SANS_BOLD to "
            "its files.")
    endif()
endforeach()

# Adds to the target a build step that cuts the two default faces down to the glyphs of the
# forms, sources and texts, and sets sans and bold in the caller to the cut faces.
function(_crumlet_subset_fonts target forms sources texts)
    if(NOT CRUMLET_PYFTSUBSET)
        message(FATAL_ERROR "crumlet_add_resources(${target}): SUBSET_FONTS needs pyftsubset, "
                            "which was not found. Install the Debian package fonttools, or set "
                            "CRUMLET_PYFTSUBSET to it.")
    endif()
    set(dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_fonts")
    set(text "${dir}/text.txt")
    set(sans "${dir}/LiberationSans-Regular.ttf")
    set(bold "${dir}/LiberationSans-Bold.ttf")
    string(REPLACE ";" "|" formList "${forms}")
    string(REPLACE ";" "|" sourceList "${sources}")
    string(REPLACE ";" "|" textList "${texts}")
    set(script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CrumletFontText.cmake")
    # The font's own build timestamp table is of no use to the program and unknown to the
    # subsetter, which would warn about it.
    set(subset ${CRUMLET_PYFTSUBSET} --text-file=${text} --drop-tables+=FFTM)
    add_custom_command(
        OUTPUT "${text}" "${sans}" "${bold}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${dir}"
        COMMAND ${CMAKE_COMMAND} "-DOUTPUT=${text}" "-DFORMS=${formList}"
                "-DSOURCES=${sourceList}" "-DTEXTS=${textList}" -P "${script}"
        COMMAND ${subset} "${CRUMLET_FONT_SANS}" "--output-file=${sans}"
        COMMAND ${subset} "${CRUMLET_FONT_SANS_BOLD}" "--output-file=${bold}"
        DEPENDS ${forms} ${sources} "${CRUMLET_FONT_SANS}" "${CRUMLET_FONT_SANS_BOLD}" "${script}"
        COMMENT "Keeping only the glyphs that ${target} can show"
        VERBATIM)
    target_sources(${target} PRIVATE "${sans}" "${bold}")
    set(sans "${sans}" PARENT_SCOPE)
    set(bold "${bold}" PARENT_SCOPE)
endfunction()

function(crumlet_add_resources target)
    if(NOT TARGET ${target})
        message(FATAL_ERROR "crumlet_add_resources: there is no target '${target}'")
    endif()
    get_target_property(already ${target} CRUMLET_RESOURCES_ADDED)
    if(already)
        message(FATAL_ERROR "crumlet_add_resources: '${target}' already has its resources; "
                            "list them all in one call")
    endif()
    set_target_properties(${target} PROPERTIES CRUMLET_RESOURCES_ADDED TRUE)

    cmake_parse_arguments(PARSE_ARGV 1 arg "SUBSET_FONTS" "" "TEXT_SOURCES;TEXTS")
    if((arg_TEXT_SOURCES OR arg_TEXTS) AND NOT arg_SUBSET_FONTS)
        message(FATAL_ERROR "crumlet_add_resources(${target}): TEXT_SOURCES and TEXTS only "
                            "mean something after SUBSET_FONTS")
    endif()
    set(sans "${CRUMLET_FONT_SANS}")
    set(bold "${CRUMLET_FONT_SANS_BOLD}")
    if(arg_SUBSET_FONTS)
        set(forms "")
        set(rest ${arg_UNPARSED_ARGUMENTS})
        while(rest)
            list(POP_FRONT rest kind name file)
            if(kind STREQUAL "FORM")
                cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
                           NORMALIZE OUTPUT_VARIABLE path)
                list(APPEND forms "${path}")
            endif()
        endwhile()
        set(sources "")
        foreach(file IN LISTS arg_TEXT_SOURCES)
            cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
                       NORMALIZE OUTPUT_VARIABLE path)
            list(APPEND sources "${path}")
        endforeach()
        _crumlet_subset_fonts(${target} "${forms}" "${sources}" "${arg_TEXTS}")
    endif()

    set(entries ${arg_UNPARSED_ARGUMENTS} FONT LIBERATION_SANS "${sans}"
                                          FONT LIBERATION_SANS_BOLD "${bold}")
    list(LENGTH entries count)
    math(EXPR remainder "${count} % 3")
    if(NOT remainder EQUAL 0)
        message(FATAL_ERROR "crumlet_add_resources(${target}): give each resource as "
                            "<KIND> <NAME> <file>; the list '${arg_UNPARSED_ARGUMENTS}' does "
                            "not divide into those")
    endif()

    set(assembly "")
    set(declarations "")
    set(table "")
    set(files "")
    set(seen "")
    set(index 0)
    while(entries)
        list(POP_FRONT entries kind name file)
        if(kind STREQUAL "BITMAP")
            set(kindValue Bitmap)
        elseif(kind STREQUAL "ICON")
            set(kindValue Icon)
        elseif(kind STREQUAL "FORM")
            set(kindValue Form)
        elseif(kind STREQUAL "FONT")
            set(kindValue Font)
        else()
            message(FATAL_ERROR "crumlet_add_resources(${target}): '${kind}' (for '${name}') "
                                "is not a resource kind; use BITMAP, ICON, FORM or FONT")
        endif()
        if(NOT name MATCHES "^[A-Za-z0-9_]+$")
            message(FATAL_ERROR "crumlet_add_resources(${target}): the resource name '${name}' "
                                "may hold only letters, digits and underscores")
        endif()
        if("${kind}:${name}" IN_LIST seen)
            message(FATAL_ERROR "crumlet_add_resources(${target}): the ${kind} resource "
                                "'${name}' is listed twice")
        endif()
        list(APPEND seen "${kind}:${name}")
        cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
                   NORMALIZE OUTPUT_VARIABLE path)
        if(path MATCHES "[\"\n]" OR path MATCHES "\\\\")
            message(FATAL_ERROR "crumlet_add_resources(${target}): the file '${path}' has a "
                                "quote, backslash or line break in its path, which the "
                                "assembler cannot take")
        endif()
        list(APPEND files "${path}")

        set(symbol "crumlet_resource_${index}")
        string(APPEND assembly
            "    .balign 16\n"
            "    .type ${symbol}, @object\n"
            "${symbol}:\n"
            "    .incbin \"${path}\"\n"
            "${symbol}_end:\n"
            "    .size ${symbol}, ${symbol}_end - ${symbol}\n"
            "    .balign 8\n"
            "${symbol}_size:\n"
            "    .quad ${symbol}_end - ${symbol}\n")
        string(APPEND declarations
            "extern \"C\" const std::byte ${symbol}[];\n"
            "extern \"C\" const std::uint64_t ${symbol}_size;\n")
        string(APPEND table
            "        {\"${name}\", TResourceKind::${kindValue}, {${symbol}, ${symbol}_size}},\n")
        math(EXPR index "${index} + 1")
    endwhile()

    set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp")
    file(GENERATE OUTPUT "${source}" CONTENT
"// Generated by crumlet_add_resources for ${target}; edit the CMake call, not this file.
#include \"platform/resources/resources.h\"

#include <cstdint>

asm(R\"crumlet(
    .pushsection .rodata.crumlet_resources, \"a\", @progbits
${assembly}    .popsection
)crumlet\");

${declarations}
std::span<const TEmbeddedResource> EmbeddedResources() {
    static const TEmbeddedResource resources[] = {
${table}    };
    return resources;
}
")
    set(root "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/..")
    cmake_path(NORMAL_PATH root)
    target_sources(${target} PRIVATE "${source}")
    set_source_files_properties("${source}" TARGET_DIRECTORY ${target}
                                PROPERTIES OBJECT_DEPENDS "${files}")
    target_include_directories(${target} PRIVATE "${root}")
endfunction()
