# A stand-in for Qt TextToSpeech in the Windows build, which has none: Debian's qt6-speech source
# is not built for Windows here, and the Windows side of the program speaks without it
# (ui/qt_speech_windows.cpp). scripts/windows.sh points QT_ADDITIONAL_PACKAGES_PREFIX_PATH here,
# so that find_package(Qt6 COMPONENTS ... TextToSpeech) passes; the target links nothing.
if(NOT TARGET Qt6::TextToSpeech)
  add_library(Qt6::TextToSpeech INTERFACE IMPORTED)
endif()
set(Qt6TextToSpeech_FOUND TRUE)
