# Small makers of the plain widgets and items the screens build by hand.
target_sources(zv_common_ui PRIVATE
    widget_makers.cpp
    widget_makers.h
)
