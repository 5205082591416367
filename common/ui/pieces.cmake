# The picture loader and the write-access guard every screen asks.
target_sources(zv_common_ui PRIVATE
    picture_file.cpp
    picture_file.h
    write_access.cpp
    write_access.h
)
