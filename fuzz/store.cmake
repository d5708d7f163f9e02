# Order files and protected notes are input: an order line may never name a path outside the
# notebook folder, and the protected-note decoder takes any bytes.
plumo_add_fuzzer(store_order_lines SOURCES ${CMAKE_CURRENT_LIST_DIR}/store/FuzzOrderLines.cpp LIBS plumo_store)
plumo_add_fuzzer(cry_decode SOURCES ${CMAKE_CURRENT_LIST_DIR}/store/FuzzCryDecode.cpp LIBS plumo_protection)
