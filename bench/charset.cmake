# Included by bench/CMakeLists.txt: the character table's lookups.
add_executable(charset_bench ${CMAKE_CURRENT_LIST_DIR}/charset_bench.cpp)
target_link_libraries(charset_bench PRIVATE kaldur_charset benchmark::benchmark_main)
