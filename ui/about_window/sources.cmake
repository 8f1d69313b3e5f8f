# Sources of the About window, added to zelovit_ui.
target_sources(zelovit_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/about_window.h
  ${CMAKE_CURRENT_LIST_DIR}/about_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/time_format.h
  ${CMAKE_CURRENT_LIST_DIR}/time_format.cpp
)
