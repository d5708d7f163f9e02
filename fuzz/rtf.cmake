# The note-file reader (with the writer's stability on what it read) and the plain-text
# extractor, fed arbitrary bytes.
plumo_add_fuzzer(rtf_reader SOURCES ${CMAKE_CURRENT_LIST_DIR}/rtf/FuzzRtfReader.cpp LIBS plumo_rtf)
plumo_add_fuzzer(rtf_text SOURCES ${CMAKE_CURRENT_LIST_DIR}/rtf/FuzzRtfText.cpp LIBS plumo_rtf)
