# Makes the sounds of the sampler's picture book with sox: the page-turn engine's paper sounds and chimes, and a
# little tune for the background music.
#
#   cmake -DSOX=<sox> -DOUT=<resource folder> -P sounds.cmake

foreach(variable SOX OUT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is needed")
    endif()
endforeach()

set(work ${OUT}/effect/.making)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})

function(sox)
    execute_process(COMMAND ${SOX} ${ARGN} RESULT_VARIABLE failed ERROR_VARIABLE said)
    if(failed)
        message(FATAL_ERROR "sox ${ARGN}: ${said}")
    endif()
endfunction()

# A page: a breath of paper, brighter as it is turned than as it slides.
sox(-n -r 44100 -c 1 ${OUT}/effect/pageTurn.mp3 synth 0.5 pinknoise band -n 2600 1800 fade q 0.09 0.5 0.32 gain -n -15)
sox(-n -r 44100 -c 1 ${OUT}/effect/slide.mp3 synth 0.3 pinknoise band -n 1500 1200 fade q 0.05 0.3 0.2 gain -n -20)
# A menu opening and a prompt showing: two and three plucked notes.
sox(-n -r 44100 -c 1 ${OUT}/effect/ui_open.mp3 synth 0.12 pluck G5 synth 0.12 pluck C6 : synth 0.3 pluck C6 fade 0 0.3 0.2
    gain -n -14)
sox(-n -r 44100 -c 1 ${OUT}/effect/alertShow.mp3 synth 0.12 pluck C5 : synth 0.12 pluck E5 : synth 0.5 pluck G5
    fade 0 0.5 0.35 gain -n -13)

# The music: a lullaby in three time, each note plucked and left to ring, a low note under the first of each bar.
# A bar is its low note and its three notes of the tune.
set(bars "C3 E4 G4 C5" "G2 D4 G4 B4" "A2 C5 A4 E4" "F2 F4 A4 C5" "C3 E4 G4 C5" "G2 D5 B4 G4" "C3 E5 C5 G4"
         "G2 D5 B4 G4" "A2 C5 A4 E4" "F2 A4 C5 F5" "G2 B4 D5 B4" "C3 C5 G4 C4")
set(notes)
set(index 0)
foreach(bar IN LISTS bars)
    string(REPLACE " " ";" tones "${bar}")
    list(GET tones 0 low)
    set(beat ${work}/bar${index})
    sox(-n -r 44100 -c 1 ${beat}_low.wav synth 1.5 pluck ${low} fade 0 1.5 1.2 gain -4)
    foreach(at 1 2 3)
        list(GET tones ${at} tone)
        sox(-n -r 44100 -c 1 ${beat}_${at}.wav synth 0.5 pluck ${tone} fade 0 0.5 0.3)
    endforeach()
    sox(${beat}_1.wav ${beat}_2.wav ${beat}_3.wav ${beat}_tune.wav)
    sox(-m ${beat}_tune.wav ${beat}_low.wav ${beat}.wav)
    list(APPEND notes ${beat}.wav)
    math(EXPR index "${index} + 1")
endforeach()
sox(${notes} ${work}/tune.wav)
sox(${work}/tune.wav -C 128 ${OUT}/effect/backgroundMusic_main.mp3 reverb 40 gain -n -18)
file(REMOVE_RECURSE ${work})
