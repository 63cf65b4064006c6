# Included by bench/CMakeLists.txt: the person pages' list building, sorting and editor load.
add_executable(persons_bench ${CMAKE_CURRENT_LIST_DIR}/persons_bench.cpp)
target_link_libraries(persons_bench PRIVATE kaldur_person_logic kaldur_faction_logic benchmark::benchmark_main)
target_compile_definitions(persons_bench PRIVATE
  KALDUR_DEMO_DIR="${KALDUR_DEMO_DIR}" KALDUR_ROSTER_DIR="${PROJECT_SOURCE_DIR}/resources/rosters")
add_dependencies(persons_bench demo-game)
if(KALDUR_BUILD_GUI)
  target_link_libraries(persons_bench PRIVATE kaldur_ui)
  target_compile_definitions(persons_bench PRIVATE KALDUR_BENCH_GUI_MODEL)
endif()
