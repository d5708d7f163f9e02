# plumo_add_gtest(NAME <target> SOURCES <files...> LIBS <libs...>)
# A GoogleTest executable registered with CTest. Widget tests run on the offscreen
# platform; every test gets its own runtime folder so Qt stays quiet.
find_package(GTest REQUIRED)

function(plumo_add_gtest)
    cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} plumo_test_support GTest::gtest Qt6::Test)
    set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    set_tests_properties(${T_NAME} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;PLUMO_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data")
endfunction()
