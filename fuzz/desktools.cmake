# Clipboard history files (.his) are read from the Datas folder: any bytes must be refused
# or loaded, never crash or allocate beyond the file.
plumo_add_fuzzer(his_format SOURCES ${CMAKE_CURRENT_LIST_DIR}/desktools/FuzzHistoryFormat.cpp LIBS plumo_desktools)

# Calculator keys, numbers included: no key sequence faults the engine or its number texts.
plumo_add_fuzzer(calc_keys SOURCES ${CMAKE_CURRENT_LIST_DIR}/desktools/FuzzCalcKeys.cpp LIBS plumo_desktools)
