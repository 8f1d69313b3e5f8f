# Sources of the main window, added to zelovit_ui.
target_sources(zelovit_ui PRIVATE
)
