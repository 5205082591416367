# The agenda, churches, contacts, counselling and service attendance.
target_sources(zv_secretary_records_rules PRIVATE
    counselling_rules.cpp
    counselling_rules.h
    counselling_seal.cpp
    counselling_seal.h
    agenda_rules.cpp
    agenda_rules.h
    church_rules.cpp
    church_rules.h
    attendance_rules.cpp
    attendance_rules.h
)
target_link_libraries(zv_secretary_records_rules PUBLIC zv_secretary_host
    zv_secretary_visitors_rules)
target_sources(zv_secretary_records PRIVATE
    counselling_screen.cpp
    counselling_screen.h
    counselling_sealed_edits.cpp
    counselling_sealed_edits.h
    agenda_screen.cpp
    agenda_screen.h
    church_screen.cpp
    church_screen.h
    contacts_screen.cpp
    contacts_screen.h
    attendance_screen.cpp
    attendance_screen.h
)
target_link_libraries(zv_secretary_records PUBLIC zv_common_register zv_common_contacts zv_common_query
    zv_secretary_members zv_secretary_visitors)
