zv_add_db_test(secretary_exact_match_test
    SOURCES exact_match_test.cpp shell_fixture.h
    LIBS zv_secretary_members_rules zv_secretary_visitors_rules zv_common_contacts_rules
        zv_common_query_rules zv_common_data_testing)
