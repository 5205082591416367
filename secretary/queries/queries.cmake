# The member query, birthday, label and member-sheet screens: rules (Qt Core
# and Sql) and the screens, each a declaration on MemberQueryScreen.
target_sources(zv_secretary_queries_rules PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/grouped_member_rows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/grouped_member_rows.h
    ${CMAKE_CURRENT_LIST_DIR}/member_ages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/member_ages.h
    ${CMAKE_CURRENT_LIST_DIR}/member_conditions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/member_conditions.h
)
target_link_libraries(zv_secretary_queries_rules PUBLIC zv_common_query_rules
    zv_secretary_members_rules)

target_sources(zv_secretary_queries PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/address_labels.cpp
    ${CMAKE_CURRENT_LIST_DIR}/address_labels.h
    ${CMAKE_CURRENT_LIST_DIR}/birthday_queries.cpp
    ${CMAKE_CURRENT_LIST_DIR}/member_columns.cpp
    ${CMAKE_CURRENT_LIST_DIR}/member_columns.h
    ${CMAKE_CURRENT_LIST_DIR}/member_label_screens.cpp
    ${CMAKE_CURRENT_LIST_DIR}/member_query_catalog.h
    ${CMAKE_CURRENT_LIST_DIR}/member_query_forms.cpp
    ${CMAKE_CURRENT_LIST_DIR}/member_query_screen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/member_query_screen.h
    ${CMAKE_CURRENT_LIST_DIR}/query_screens.h
    ${CMAKE_CURRENT_LIST_DIR}/query_screens.cpp
)
target_link_libraries(zv_secretary_queries PUBLIC zv_common_query zv_common_report
    zv_secretary_members zv_secretary_host)
