# Minutes and votes, events, documents and commemorative dates.
target_sources(zv_secretary_records_rules PRIVATE
    commemoration_rules.cpp
    commemoration_rules.h
    minute_rules.cpp
    minute_rules.h
)
target_sources(zv_secretary_records PRIVATE
    commemorations_screen.cpp
    commemorations_screen.h
    documents_screen.cpp
    documents_screen.h
    events_screen.cpp
    events_screen.h
    record_reports.cpp
    record_reports.h
    minute_reports.cpp
    minute_reports.h
    minute_votes_screen.cpp
    minute_votes_screen.h
    minutes_screen.cpp
    minutes_screen.h
    year_votes_screen.cpp
    year_votes_screen.h
)
target_link_libraries(zv_secretary_records PUBLIC zv_common_register zv_common_query)
