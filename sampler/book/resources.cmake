# Makes the sampler's picture book out of a tale's archive, as the press packs it: for each book page a picture, and
# for each of its three languages a narration clip: "images/p" + page + "_pagein.png" and "imgAdd/talebook_" + page +
# ".png" by scene page, "effect/talebook/p" + page + "_" + language + ".mp3" by book page; and beside the clips
# "effect/talebook/lines.json", where each line begins in them, by clip.
#
#   cmake -DARCHIVE=<book zip> -DCUES=<cue list json> -DOUT=<resource folder> -DGAP=<pages before page 1>
#         -DCONVERT=<ImageMagick's convert> -P resources.cmake
#
# Book page 3 is the cover (the tale's title part), pages 4 to 12 its nine parts, and page 13, which has no words of
# the tale, the last picture. A part's picture is the one in the middle of its seconds, scaled to the screen's width
# and cut to its height, as the pages show it.

foreach(variable ARCHIVE CUES OUT GAP CONVERT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is needed")
    endif()
endforeach()

set(unpacked ${OUT}/sampler/book/.unpacked)
file(REMOVE_RECURSE ${unpacked})
file(ARCHIVE_EXTRACT INPUT ${ARCHIVE} DESTINATION ${unpacked}
     PATTERNS "effect/books/ch/*" "effect/books/en/*" "effect/books/ko/*" "effect/books/*_lines.json" "effect/movies/*")

file(READ ${CUES} cues)
string(JSON parts LENGTH ${cues})
set(seconds)
foreach(index RANGE 0 ${parts})
    if(index LESS parts)
        string(JSON timecode GET ${cues} ${index})
        string(REGEX MATCH "^00:([0-9][0-9]):([0-9][0-9])" matched ${timecode})
        math(EXPR second "${CMAKE_MATCH_1} * 60 + ${CMAKE_MATCH_2}")
        list(APPEND seconds ${second})
    endif()
endforeach()

file(GLOB movie ${unpacked}/effect/movies/*)
file(GLOB pictures ${movie}/IMG_*.png)
list(LENGTH pictures pictureCount)
if(pictureCount EQUAL 0)
    message(FATAL_ERROR "${ARCHIVE} holds no pictures")
endif()

# Part p runs from its cue's second to the next part's; the last one to the last picture.
function(picture_of part result)
    math(EXPR at "${part} - 1")
    list(GET seconds ${at} first)
    list(LENGTH seconds count)
    if(part LESS count)
        list(GET seconds ${part} last)
    else()
        set(last ${pictureCount})
    endif()
    math(EXPR middle "(${first} + 1 + ${last}) / 2")
    if(middle GREATER pictureCount)
        set(middle ${pictureCount})
    endif()
    string(LENGTH "${middle}" digits)
    math(EXPR pad "4 - ${digits}")
    string(REPEAT "0" ${pad} zeros)
    set(${result} ${movie}/IMG_${zeros}${middle}.png PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY ${OUT}/images ${OUT}/imgAdd ${OUT}/sampler/book ${OUT}/effect/talebook)
foreach(page RANGE 3 13)
    math(EXPR part "${page} - 1")
    math(EXPR clip "${part} - 1")
    math(EXPR scenePage "${page} + ${GAP}")
    if(page EQUAL 13)
        list(GET pictures -1 picture)
    else()
        picture_of(${part} picture)
    endif()
    execute_process(COMMAND ${CONVERT} ${picture} -resize 1280x -gravity center -crop 1280x800+0+0 +repage
                            ${unpacked}/page.png RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${CONVERT} could not scale ${picture}")
    endif()
    file(COPY_FILE ${unpacked}/page.png ${OUT}/images/p${scenePage}_pagein.png ONLY_IF_DIFFERENT)
    file(COPY_FILE ${unpacked}/page.png ${OUT}/imgAdd/talebook_${scenePage}.png ONLY_IF_DIFFERENT)
    if(page EQUAL 13)
        break()
    endif()
    foreach(language ch en ko)
        file(COPY_FILE ${unpacked}/effect/books/${language}/064_${clip}.mp3 ${OUT}/effect/talebook/p${page}_${language}.mp3
             ONLY_IF_DIFFERENT)
    endforeach()
endforeach()
file(COPY_FILE ${unpacked}/effect/books/064_lines.json ${OUT}/effect/talebook/lines.json ONLY_IF_DIFFERENT)
# The page behind the last, which the page-turn engine keeps ready.
math(EXPR last "13 + ${GAP}")
math(EXPR behind "14 + ${GAP}")
file(COPY_FILE ${OUT}/images/p${last}_pagein.png ${OUT}/images/p${behind}_pagein.png ONLY_IF_DIFFERENT)
file(REMOVE_RECURSE ${unpacked})
file(TOUCH ${OUT}/sampler/book/.made)
