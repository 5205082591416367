# zv_add_test(<name> SOURCES ... LIBS ... [TIMEOUT s])
#   A Qt Test executable run once.
# zv_add_db_test(<name> SOURCES ... LIBS ... [TIMEOUT s])
#   A Qt Test executable run twice: on SQLite and on PostgreSQL (label "pg").
#   The PostgreSQL run fails when the test server is not available
#   (scripts/test.sh starts one).
function(_zv_test_executable name)
    cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZV_TEST_BIN_DIR})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    set(_zv_timeout ${T_TIMEOUT} PARENT_SCOPE)
endfunction()

set(ZV_TEST_ENV "QT_QPA_PLATFORM=offscreen;QTEST_DISABLE_STACK_DUMP=1;LC_ALL=C.UTF-8")

function(zv_add_test name)
    _zv_test_executable(${name} ${ARGN})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${_zv_timeout}
        ENVIRONMENT "${ZV_TEST_ENV};ZV_TEST_ENGINE=sqlite" LABELS "sqlite")
endfunction()

function(zv_add_db_test name)
    _zv_test_executable(${name} ${ARGN})
    add_test(NAME ${name}.sqlite COMMAND ${name})
    set_tests_properties(${name}.sqlite PROPERTIES TIMEOUT ${_zv_timeout}
        ENVIRONMENT "${ZV_TEST_ENV};ZV_TEST_ENGINE=sqlite" LABELS "sqlite")
    add_test(NAME ${name}.pg COMMAND ${name})
    set_tests_properties(${name}.pg PROPERTIES TIMEOUT ${_zv_timeout}
        ENVIRONMENT "${ZV_TEST_ENV};ZV_TEST_ENGINE=postgresql" LABELS "pg")
endfunction()
