# Included by bench/CMakeLists.txt: the forces and corps page's lists and operations.
add_executable(factions_bench ${CMAKE_CURRENT_LIST_DIR}/factions_bench.cpp)
target_link_libraries(factions_bench PRIVATE kaldur_faction_logic benchmark::benchmark_main)
target_compile_definitions(factions_bench PRIVATE KALDUR_DEMO_DIR="${KALDUR_DEMO_DIR}")
add_dependencies(factions_bench demo-game)
