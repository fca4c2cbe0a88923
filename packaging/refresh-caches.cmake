# Run by `cmake --install` after the game's files are in: refreshes the desktop's caches of the
# prefix, so that the menu shows the game and its icon and a saved game is known by its type at
# once. Skipped when DESTDIR is set: a packager's staging folder is not where the game will run,
# and a package's triggers refresh the caches where it is installed.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  message(STATUS "Caches: not refreshed, DESTDIR is set")
else()
  set(data ${CMAKE_INSTALL_PREFIX}/${VALDARA_DATA_DIR})
  # The icon theme of a prefix of one's own has no index.theme: -t builds the cache without it.
  foreach(step "update-mime-database;${data}/mime"
               "update-desktop-database;-q;${data}/applications"
               "gtk-update-icon-cache;-q;-f;-t;${data}/icons/hicolor")
    list(POP_FRONT step tool)
    find_program(program ${tool})
    if(program)
      message(STATUS "Caches: ${tool}")
      # Told the folder is a data folder, update-mime-database keeps to warnings about our files.
      execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${data} ${program} ${step}
                      RESULT_VARIABLE failed)
      if(failed)
        message(WARNING "${tool} failed (${failed}): that cache of ${data} is out of date")
      endif()
    else()
      message(WARNING "${tool} is not installed: that cache of ${data} is not refreshed")
    endif()
    unset(program CACHE)
  endforeach()
endif()
