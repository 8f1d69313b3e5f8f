# Sources of the main window, added to zelovit_ui.
target_sources(zelovit_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/main_window.h
  ${CMAKE_CURRENT_LIST_DIR}/main_window.cpp
)
