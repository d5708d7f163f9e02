# Backup archives are input: whatever the bytes, extraction writes regular files below the
# destination folder only.
plumo_add_fuzzer(archive_extract SOURCES ${CMAKE_CURRENT_LIST_DIR}/backup/FuzzArchiveExtract.cpp LIBS plumo_backup)
