# Included by bench/CMakeLists.txt: the editor window.
if(KALDUR_BUILD_GUI)
  # In-process: reading the demo save into the window and filling its pages.
  add_executable(ui_bench ${CMAKE_CURRENT_LIST_DIR}/ui_bench.cpp)
  target_link_libraries(ui_bench PRIVATE kaldur_ui benchmark::benchmark)
  target_compile_definitions(ui_bench PRIVATE KALDUR_DEMO_DIR="${KALDUR_DEMO_DIR}")
  add_dependencies(ui_bench demo-game)

  # The yardstick for the editor's start-up time: a bare Qt window of the same size, timed from
  # process start to its first drawing, as kaldur-editor is with KALDUR_EXIT_WHEN_SHOWN=1.
  add_executable(bare_window_bench ${CMAKE_CURRENT_LIST_DIR}/bare_window.cpp)
  target_link_libraries(bare_window_bench PRIVATE Qt6::Widgets)
  target_include_directories(bare_window_bench PRIVATE ${PROJECT_SOURCE_DIR}/src)

  # Both programs as processes: the editor's start against the bare window's, time and memory.
  add_executable(startup_bench ${CMAKE_CURRENT_LIST_DIR}/startup_bench.cpp)
  target_link_libraries(startup_bench PRIVATE benchmark::benchmark)
  target_compile_definitions(startup_bench PRIVATE
    KALDUR_EDITOR="$<TARGET_FILE:kaldur-editor>"
    KALDUR_BARE_WINDOW="$<TARGET_FILE:bare_window_bench>"
    KALDUR_DEMO_DIR="${KALDUR_DEMO_DIR}")
  add_dependencies(startup_bench kaldur-editor bare_window_bench demo-game)
endif()
